#pragma once

#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/headless/MemoryStorage.h"

/// Storage whose writes land, or fail as a disk's do: refused, or by an exception.
struct FailingStorage : platform::MemoryStorage {
    enum class Writes { land, refused, thrown };
    Writes writes = Writes::land;

    bool write(const std::string& name, const nlohmann::json& object, const Judge& judge) override {
        if (writes == Writes::thrown)
            throw std::filesystem::filesystem_error("writing", std::make_error_code(std::errc::io_error));
        return writes == Writes::land && MemoryStorage::write(name, object, judge);
    }
};
