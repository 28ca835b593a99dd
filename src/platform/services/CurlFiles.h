#pragma once

#include "engine/events/Timers.h"
#include "engine/services/Device.h"

namespace platform {

struct DownloadLimits {
    engine::Milliseconds time = 10'000;
    std::size_t bytes = 256 * 1024;
};

/// Fetches files over HTTP and HTTPS, each on a thread of its own. Certificates are verified, and a file that takes
/// too long or is too large counts as a failure.
class CurlFiles : public engine::RemoteFiles {
public:
    explicit CurlFiles(engine::Timers& timers, DownloadLimits limits = {}) : timers(timers), limits(limits) {}

    engine::Connection load(const std::string& url, const Listener& listener) override;

private:
    engine::Timers& timers;
    DownloadLimits limits;
};

}  // namespace platform
