/*
 * Sends pointer events through the runtime to a stage of nested boxes and checks who receives
 * them. A press is matched to one target, then heard by that target and its ancestors in turn;
 * drags follow the pointer that began them. Scales and offsets are chosen so that stage and local
 * coordinates differ, which exposes a conversion left out. The last tests cover pointers that end
 * in unusual ways and objects that go away while a press is being handled.
 */
#include "support/TestRuntime.h"

namespace engine {

using StageTest = RuntimeTest;
using testing::ElementsAre;

TEST_F(StageTest, APressLandsOnTheTopmostTakerAndBubblesWithLocalCoordinates) {
    const auto panel = addBox(stage, {20, 10, 50, 40});
    panel->setScale(2);
    const auto button = addBox(*panel, {10, 10, 10, 10});
    // Covers the whole stage from on top, so the button is reached only if this box is passed
    // over.
    addBox(stage, {0, 0, 200, 100})->ignorePresses();

    std::vector<std::string> heard;
    Connections listeners;
    listeners += stage.onPress([&](const auto&) { heard.emplace_back("stage"); });
    listeners += button->onPress([&](const auto&) { heard.emplace_back("button"); });
    listeners += panel->onPress([&](const PointerEvent& press) {
        heard.emplace_back("panel");
        EXPECT_EQ(press.target, button.get());
        // On the stage the button starts at 20 + 2 * 10 = 40 and 10 + 2 * 10 = 30, so the press at
        // (44, 36) is (4, 6) / 2 = (2, 3) in it. The panel hears the target's coordinates, not its
        // own (12, 13).
        EXPECT_EQ(press.local, (Point{2, 3}));
    });
    // The stage listened first but must be heard last: the order follows the tree.
    runtime.pointerDown(mousePointer, {44, 36});
    EXPECT_THAT(heard, ElementsAre("button", "panel", "stage"));
}

TEST_F(StageTest, WhatTakesAPress) {
    const auto clip = addClip(R"({"input": "children", "children": [
        {"type": "box", "width": 200, "height": 100},
        {"name": "tiny", "x": 20, "y": 20, "input": "button", "children": [{"type": "box", "width": 8, "height": 8}]},
        {"name": "whole", "x": 50, "input": "self", "children": [{"children": [{"type": "box", "width": 9, "height": 9}]}]},
        {"name": "hidden", "x": 70, "visible": false, "children": [{"type": "box", "width": 9, "height": 9}]},
        {"name": "list", "x": 100, "mask": "window", "children": [{"type": "box", "width": 50, "height": 90}]},
        {"name": "window", "type": "box", "x": 100, "width": 50, "height": 30}]})");
    // A null taker stands for the stage itself. The small button at (20, 20) still takes a press
    // 11 units short of it on both axes, but not one 13 units to its left. The list is taken only
    // where its mask shows it, down to y = 30, although its box reaches 90.
    const struct {
        Point at;
        const char* taker;
    } cases[] = {{{9, 9}, "tiny"},   {{7, 20}, nullptr},  {{55, 5}, "whole"},
                 {{75, 5}, nullptr}, {{120, 20}, "list"}, {{120, 40}, nullptr}};
    for (const auto& [at, taker] : cases)
        EXPECT_EQ(&stage.targetAt(at), taker ? &clip->child(taker) : &stage) << at.x << "," << at.y;
    EXPECT_TRUE(stage.showsHandAt({9, 9}));
    EXPECT_FALSE(stage.showsHandAt({55, 5}));
}

TEST_F(StageTest, FingersDragTheirOwnObjectsWithinBounds) {
    stage.isMultiTouch = true;
    const auto left = addBox(stage, {10, 10, 20, 20});
    const auto right = addBox(stage, {100, 10, 20, 20});
    int mouseDowns = 0;
    const auto listener = stage.onMouseDown([&](const auto&) { ++mouseDowns; });

    runtime.pointerDown(1, {15, 15});
    // A height of 0 pins y to 10, while x may run from 0 to 50.
    Connection leftDrag = stage.startDrag(*left, 1, {.bounds = Rect{0, 10, 50, 0}});
    runtime.pointerDown(2, {105, 15});
    const Connection rightDrag = stage.startDrag(*right, 2, {.lockCenter = true});
    EXPECT_EQ(mouseDowns, 1) << "only the first finger is a mouse";

    runtime.pointerMove(1, {35, 80});
    runtime.pointerMove(2, {150, 60});
    // The left box keeps its grip: the finger moved 20 to the right, so x goes from 10 to 30. With
    // lockCenter the right box's position is the pointer itself.
    EXPECT_EQ(left->position(), (Point{30, 10}));
    EXPECT_EQ(right->position(), (Point{150, 60}));

    runtime.pointerMove(1, {190, 0});
    leftDrag.cancel();
    // A move after the cancel must leave the box at 50, where the bounds had stopped it.
    runtime.pointerMove(1, {0, 0});
    EXPECT_EQ(left->position(), (Point{50, 10}));
}

TEST_F(StageTest, ADragWaitsWhileItsObjectIsOffTheStage) {
    const auto scaler = addBox(stage, {0, 0, 50, 50});
    scaler->setScale(10);
    const auto panel = addBox(*scaler, {10, 0, 5, 5});
    const auto handle = addBox(*panel, {1, 1, 2, 2});
    runtime.pointerDown(mousePointer, {125, 25});
    const Connection drag = stage.startDrag(*handle, mousePointer);

    // Away from the scaler a pixel would count as a whole unit, not a tenth of one.
    panel->removeFromParent();
    runtime.pointerMove(mousePointer, {135, 25});
    EXPECT_EQ(handle->position(), (Point{1, 1})) << "not 10 units for every pixel";

    scaler->addChild(panel);
    runtime.pointerMove(mousePointer, {145, 25});
    // The move is measured from the press, including the part missed while off the stage: 20
    // pixels / 10 = 2 units.
    EXPECT_EQ(handle->position(), (Point{3, 1}));
}

TEST_F(StageTest, EveryPressIsReleasedExactlyOnce) {
    stage.isMultiTouch = true;
    std::vector<PointerId> released;
    const auto listener = stage.onRelease([&](const PointerEvent& release) { released.push_back(release.pointer); });

    for (const PointerId pointer : {1, 2, 3}) runtime.pointerDown(pointer, {5, 5});
    // Far outside the stage, yet the release must be heard. Leaving the foreground then releases 1
    // and 3, so the later release of 1 finds nothing held.
    runtime.pointerUp(2, {-500, 900});
    runtime.setForeground(false);
    runtime.pointerUp(1, {5, 5});
    EXPECT_THAT(released, ElementsAre(2, 1, 3));
}

TEST_F(StageTest, AnObjectRemovedInItsOwnHandlerLivesUntilTheDispatchReturns) {
    struct Popup {
        std::shared_ptr<Container> box;
        Connection listener;
        // Long enough to need its own memory, which goes when the Popup does.
        std::string farewell = "a text too long to be kept inside the string";
    };
    auto popup = std::make_shared<Popup>(Popup{addBox(stage, {0, 0, 50, 50})});
    const std::weak_ptr<Popup> watched = popup;
    std::string heard;
    // Holds a plain pointer, because a shared one would let the popup own itself through its
    // listener and never expire.
    popup->listener = popup->box->onPress([&, self = popup.get()](const auto&) {
        self->listener.cancel();
        std::exchange(self->box, nullptr)->removeFromParent();
        // Hands over the only strong reference, so the next line can read the popup only because
        // the runtime keeps it until the dispatch is over.
        runtime.releaseLater(std::move(popup));
        heard = self->farewell;
    });
    const auto atRoot = stage.onPress([&](const PointerEvent& press) { heard += press.target->visible ? "!" : "?"; });

    runtime.pointerDown(mousePointer, {5, 5});
    EXPECT_THAT(heard, testing::EndsWith("string!"));
    EXPECT_TRUE(watched.expired());
}

}  // namespace engine
