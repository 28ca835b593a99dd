#pragma once

#include <map>
#include <string>

namespace game {

/// The ids that one type of app has with the networks of the ad mix.
struct AdIds {
    std::string admobBanner;
    std::string admobInterstitial;
    std::string inmobi;

    bool operator==(const AdIds&) const = default;
};

/// The accounts and addresses that a build is made with.
struct BuildSettings {
    std::string videoGameId;

    std::string adListHost;              ///< such as "https://example.com"; when empty, the list is not asked for
    std::map<std::string, AdIds> adIds;  ///< by app type
    std::string sampleInterstitialId;    ///< for the test mode
    std::string sampleVideoId;

    std::map<std::string, std::string> appleStorePages;  ///< by key
    std::map<std::string, std::string> androidStorePages;

    /// The key that `moreGames` uses when it is given none.
    static constexpr const char* defaultStorePage = "default";

    /// Those of cmake/Services.cmake.
    [[nodiscard]] static BuildSettings configured();
};

}  // namespace game
