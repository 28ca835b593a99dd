#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/system/Storage.h"

namespace playtest {

/// Passes everything on to a storage, except what a scene asks for: objects that cannot be read whole, that another
/// game holds, or whose writes are refused. So the tour can show what the player sees when a disk or a second game
/// gets in the way.
class StagedStorage : public engine::Storage {
public:
    explicit StagedStorage(std::shared_ptr<engine::Storage> real) : real(std::move(real)) {}

    std::map<std::string, Trouble> troubles;
    std::set<std::string> heldElsewhere;
    std::set<std::string> refused;  ///< every write and creation of these fails

    /// Plays on with the storage as it is.
    void clearStage() {
        troubles.clear();
        heldElsewhere.clear();
        refused.clear();
    }

    std::optional<nlohmann::json> read(const std::string& name, const Judge& judge) override {
        if (troubleWith(name) == Trouble::unreadable) return std::nullopt;
        return real->read(name, judge);
    }
    [[nodiscard]] Trouble troubleWith(const std::string& name) const override {
        const auto staged = troubles.find(name);
        return staged == troubles.end() ? real->troubleWith(name) : staged->second;
    }
    bool write(const std::string& name, const nlohmann::json& object, const Judge& judge) override {
        return !isStopped(name) && real->write(name, object, judge);
    }
    bool create(const std::string& name, const nlohmann::json& object, const Judge& judge) override {
        return !isStopped(name) && real->create(name, object, judge);
    }
    bool erase(const std::string& name, const Judge& judge) override {
        return !heldElsewhere.contains(name) && real->erase(name, judge);
    }
    /// What could not be read is then no longer there.
    bool setAside(const std::string& name) override {
        if (heldElsewhere.contains(name) || !real->setAside(name)) return false;
        troubles.erase(name);
        return true;
    }
    bool hold(const std::string& name) override { return !heldElsewhere.contains(name) && real->hold(name); }
    void release(const std::string& name) override { real->release(name); }
    [[nodiscard]] bool isHeldElsewhere(const std::string& name) override {
        return heldElsewhere.contains(name) || real->isHeldElsewhere(name);
    }

private:
    /// Writes are refused, as by any storage, while another game holds the object or part of it cannot be read.
    [[nodiscard]] bool isStopped(const std::string& name) const {
        return refused.contains(name) || heldElsewhere.contains(name) || troubles.contains(name);
    }

    std::shared_ptr<engine::Storage> real;
};

}  // namespace playtest
