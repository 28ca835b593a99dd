#pragma once

#include <map>

#include "engine/system/Storage.h"

namespace platform {

/// Storage that lasts as long as the object does.
class MemoryStorage : public engine::Storage {
public:
    /// There is one version of each object, which is given out whether it is sound or not.
    std::optional<nlohmann::json> read(const std::string& name, const Judge& judge) override;
    [[nodiscard]] Trouble troubleWith(const std::string& /*name*/) const override { return Trouble::none; }
    bool write(const std::string& name, const nlohmann::json& object, const Judge& judge) override;
    bool create(const std::string& name, const nlohmann::json& object, const Judge& judge) override;
    bool erase(const std::string& name, const Judge& judge) override;
    bool setAside(const std::string& name) override;
    /// One program has it alone.
    bool hold(const std::string& /*name*/) override { return true; }
    void release(const std::string& /*name*/) override {}
    [[nodiscard]] bool isHeldElsewhere(const std::string& /*name*/) override { return false; }

private:
    std::map<std::string, std::string> texts;
};

}  // namespace platform
