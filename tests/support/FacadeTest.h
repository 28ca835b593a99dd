/*
 * Builds the facade on its own event bus and lifecycle, over service doubles and a headless
 * runtime, and turns its effects into lines that a test can compare. Service calls and bus events
 * land in one journal, so their order among each other shows; traced messages are gathered apart.
 * The base classes come up before the members, so the services are in place when the facade
 * receives them.
 */
#pragma once

#include "game/mobile/WexoAne.h"
#include "support/RecordingServices.h"
#include "support/TestRuntime.h"

/// The services facade without a game, on a Linux phone of doubles. The bus's events go into the phone's journal.
class FacadeTest : public RuntimeTest, protected recording::Phone {
protected:
    using Lines = recording::Lines;

    FacadeTest() {
        using game::GlobalEvent;
        game::Tracer::setLevel(game::Tracer::ALL);
        // The sink captures this fixture, so the destructor has to put the former one back before
        // the members go.
        formerSink = game::Tracer::setSink([this](int, const std::string& text) { messages.push_back(text); });
        for (const auto type : {GlobalEvent::VIDEO_REWARDED, GlobalEvent::VIDEO_LOADFAILED, GlobalEvent::VIDEO_RECEIVED,
                                GlobalEvent::QUIT, GlobalEvent::GAME_PAUSED, GlobalEvent::GAME_RESUME})
            listeners += bus.addEventListener(type, [this](const GlobalEvent& event) { journal.add(event.type); });
    }

    ~FacadeTest() override {
        game::Tracer::setSink(formerSink);
        EXPECT_THAT(log.problems, testing::IsEmpty());
    }

    /// Each gives what has happened since it was last asked.
    Lines calls() { return std::exchange(journal.lines, {}); }
    Lines logged() { return std::exchange(messages, {}); }

    // The clock jumps by the whole time at once and the timers are fired once after it; no frame
    // is stepped.
    void wait(engine::Milliseconds time) {
        headless.clock.advance(static_cast<double>(time));
        runtime.fireTimers();
    }

    void runOn(const std::string& system) { headless.application.system = system; }

    game::EventBroadcaster bus;
    game::NE lifecycle{runtime, bus};
    game::WexoAne facade{runtime,
                         services,
                         bus,
                         lifecycle,
                         {.adListHost = "https://host",
                          .adIds = {{"kids", {"kids-banner", "kids-inter", "kids-inmobi"}}},
                          .sampleInterstitialId = "sample-inter",
                          .sampleVideoId = "sample-video",
                          .appleStorePages = {{"default", "apple/default"}, {"toys", "apple/toys"}},
                          .androidStorePages = {{"default", "android/default"}, {"toys", "android/toys"}}}};

private:
    Lines messages;
    game::Tracer::Sink formerSink;
    // Declared after the bus, so these connections go before it does.
    engine::Connections listeners;
};
