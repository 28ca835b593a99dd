#pragma once

#include "engine/services/Ads.h"
#include "engine/services/Device.h"
#include "engine/services/Store.h"

namespace engine {

/// What a phone offers beyond a screen and a speaker. As it is made, each service is unsupported and does nothing; a
/// platform replaces those that it has before the game starts. All of them report on the thread that runs the frames.
struct Services {
    std::unique_ptr<VideoAdNetwork> videoAds = std::make_unique<VideoAdNetwork>();
    std::unique_ptr<AdManager> adManager = std::make_unique<AdManager>();
    std::unique_ptr<AdClient> adClient = std::make_unique<AdClient>();
    std::unique_ptr<RatingKit> rating = std::make_unique<RatingKit>();
    std::unique_ptr<GameCenterKit> gameCenter = std::make_unique<GameCenterKit>();
    std::unique_ptr<Device> device = std::make_unique<Device>();
    std::unique_ptr<Display> display = std::make_unique<Display>();
    std::unique_ptr<Notifications> notifications = std::make_unique<Notifications>();
    std::unique_ptr<Dialogs> dialogs = std::make_unique<Dialogs>();
    std::unique_ptr<Sharing> sharing = std::make_unique<Sharing>();
    std::unique_ptr<RemoteFiles> remoteFiles = std::make_unique<RemoteFiles>();
};

}  // namespace engine
