/*
 * Keeps each named object as JSON text in a map, so a reader gets a freshly parsed copy, not the
 * writer's own object. The judges have no say here.
 */
#include "platform/headless/MemoryStorage.h"

#include <nlohmann/json.hpp>

namespace platform {

std::optional<nlohmann::json> MemoryStorage::read(const std::string& name, const Judge& /*judge*/) {
    const auto found = texts.find(name);
    if (found == texts.end()) return std::nullopt;
    return nlohmann::json::parse(found->second);
}

bool MemoryStorage::write(const std::string& name, const nlohmann::json& object, const Judge& /*judge*/) {
    texts[name] = object.dump();
    return true;
}

// A name that is taken gives false, and its text stays as it was.
bool MemoryStorage::create(const std::string& name, const nlohmann::json& object, const Judge& judge) {
    return !texts.contains(name) && write(name, object, judge);
}

bool MemoryStorage::erase(const std::string& name, const Judge& /*judge*/) {
    texts.erase(name);
    return true;
}

// No copy is kept: a later read gives nothing.
bool MemoryStorage::setAside(const std::string& name) {
    texts.erase(name);
    return true;
}

}  // namespace platform
