#pragma once

#include <map>

#include "engine/system/Storage.h"

namespace platform {

/// Storage that lasts as long as the object does.
class MemoryStorage : public engine::Storage {
public:
    std::optional<nlohmann::json> read(const std::string& name) override;
    bool write(const std::string& name, const nlohmann::json& object) override;
    bool erase(const std::string& name) override;

private:
    std::map<std::string, std::string> texts;
};

}  // namespace platform
