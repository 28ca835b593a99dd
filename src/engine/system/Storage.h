#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// Named key-value objects that outlast the program.
class Storage {
public:
    virtual ~Storage() = default;

    /// The object last written under that name; none if there is none that can be read.
    virtual std::optional<nlohmann::json> read(const std::string& name) = 0;

    /// Replaces the object whole, or else leaves the old one as it was and gives false.
    virtual bool write(const std::string& name, const nlohmann::json& object) = 0;

    virtual bool erase(const std::string& name) = 0;
};

}  // namespace engine
