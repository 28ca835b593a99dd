/*
 * Filters messages by a level and passes them to a sink, both shared by the whole program.
 */
#include "game/api/utils/Tracer.h"

#include <utility>

namespace game {
namespace {

int level = Tracer::ALL;
Tracer::Sink sink;

}  // namespace

void Tracer::setLevel(int newLevel) {
    level = newLevel;
}

Tracer::Sink Tracer::setSink(Sink newSink) {
    return std::exchange(sink, std::move(newSink));
}

void Tracer::msg(const std::string& text, int messageLevel) {
    // At level 3, messages of levels 1 to 3 pass.
    if (sink && level >= messageLevel) sink(messageLevel, text);
}

}  // namespace game
