#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace engine {

/// Thrown when code asks for a clip, child or label that the art does not have, or a clip that is damaged. The game
/// cannot go on without it: escaping a handler, it ends the program.
class MissingArt : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using FaultSink = std::function<void(const std::string&)>;

/// Tells of something broken that play can survive, such as an unreadable picture. Goes to stderr, one line each.
void reportFault(const std::string& message);

/// Sends faults elsewhere and gives back the sink used so far.
FaultSink setFaultSink(FaultSink sink);

}  // namespace engine
