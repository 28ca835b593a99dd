/*
 * Gives a test a headless engine whose small stage it can fill from JSON clip descriptions or
 * plain boxes, and then advance frame by frame.
 */
#pragma once

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/display/Shape.h"
#include "playtest/Driver.h"

/// The engine alone, on a stage of 200 by 100 pixels.
class RuntimeTest : public testing::Test {
protected:
    engine::ClipPtr addClip(const char* description) {
        engine::ClipPtr clip = runtime.library.buildClip(nlohmann::json::parse(description));
        stage.addChild(clip);
        return clip;
    }

    static std::shared_ptr<engine::Container> addBox(engine::Container& parent, const engine::Rect& area) {
        auto box = parent.add<engine::Container>();
        box->moveTo({area.x, area.y});
        // The shape starts at 0, 0 because the box itself carries the offset; adding area.x and
        // area.y here would shift it twice.
        box->add<engine::Shape>()->fillRect({0, 0, area.width, area.height}, 0xffffff);
        return box;
    }

    void step(int frames) {
        for (int frame = 0; frame < frames; ++frame) headless.step();
    }

    // Declared first, so it is built before the platform and destroyed after it.
    playtest::ProblemLog log;
    platform::HeadlessPlatform headless{{.assetFolder = playtest::Driver::assetFolder(), .width = 200, .height = 100}};
    engine::Runtime& runtime = headless.runtime;
    engine::Stage& stage = runtime.stage;
};
