/*
 * Keeps one sink for the whole program, made on first use so that a fault reported while other
 * statics are still being built finds it ready.
 */
#include "engine/Faults.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

FaultSink& currentSink() {
    static FaultSink sink = [](const std::string& message) { std::fprintf(stderr, "%s\n", message.c_str()); };
    return sink;
}

}  // namespace

void reportFault(const std::string& message) {
    currentSink()(message);
}

FaultSink setFaultSink(FaultSink sink) {
    return std::exchange(currentSink(), std::move(sink));
}

}  // namespace engine
