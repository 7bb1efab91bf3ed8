// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pointer positions on the scene widget in the core's units: scene units on
// `Fond`, which the core turns into twips on the cannon picture, and the core
// handing a drag that started on the cannon to the cannon to its end.

#include "shell/scene_pointer.h"

#include <gtest/gtest.h>
#include <vector>

#include <QSignalSpy>
#include <QTest>

#include "desktop/painting/picture_library.h"
#include "desktop/views/scene_widget.h"
#include "fake_ports.h"
#include "shell/deliver.h"

namespace pimo::desktop {
namespace {

// Follows a pointer position from a widget pixel to scene units and on to the cannon's twips, then
// follows whole drags through a real widget. scenePointAt() undoes the widget's scale and turns
// the vertical axis to point up. cannonPoint() measures from the picture's top-left corner,
// downwards again, at 15 twips to the unit. In the widget test each scenePointer signal is passed
// to deliver(), and `pointerOn` is read straight after to see which control the core gave it to.
struct PointCase {
    const char* name;
    double scale;
    QPointF pixel;  // in the widget at that scale
    QPointF scene;
    bool overCannon;
    QPointF onCannon;
};

class ScenePointAt : public ::testing::TestWithParam<PointCase> {
protected:
    ScenePointAt() { program.start(); }
    testing::FakeProgram program;
};

TEST_P(ScenePointAt, GivesSceneUnitsAndTwipsOnTheCannon)
{
    const PointCase c = GetParam();
    // Pixel and widget size grow together, so the scale cancels out: (61, 396) gives (61, 425 -
    // 396) = (61, 29) at scale 1 and at 1.28 alike.
    const QPointF scene = scenePointAt(program.canon(), c.pixel, QSizeF(750, 425) * c.scale);
    EXPECT_NEAR(scene.x(), c.scene.x(), 1e-3);
    EXPECT_NEAR(scene.y(), c.scene.y(), 1e-3);
    const auto x = static_cast<float>(scene.x());
    const auto z = static_cast<float>(scene.y());
    EXPECT_EQ(onCannon(program.canon(), x, z), c.overCannon);
    // Points off the cannon leave `onCannon` empty in the table, so there is nothing to compare.
    if (c.overCannon) {
        // For (61, 29) on the barrel: x = 61 * 15 = 915 and y = (94 - 29) * 15 = 975.
        EXPECT_NEAR(cannonPoint(program.canon(), x, z).x, c.onCannon.x(), 1e-3);
        EXPECT_NEAR(cannonPoint(program.canon(), x, z).y, c.onCannon.y(), 1e-3);
    }
}

// The cannon picture, 69 x 94, stands with its top-left corner at (0, 94).
INSTANTIATE_TEST_SUITE_P(
    Points, ScenePointAt,
    ::testing::Values(
        PointCase{"BottomLeftCorner", 1, {0, 425}, {0, 0}, false, {}},
        PointCase{"Middle", 1, {375, 212.5}, {375, 212.5}, false, {}},
        PointCase{"TopRightCorner", 1, {750, 0}, {750, 425}, false, {}},
        PointCase{"OnTheBarrel", 1, {61, 396}, {61, 29}, true, {915, 975}},
        PointCase{
            "OnTheBarrelAtScale1_28", 1.28, {61 * 1.28, 396 * 1.28}, {61, 29}, true, {915, 975}},
        PointCase{
            "OnTheCannonsLeftAtScale2_4", 2.4, {10 * 2.4, 340 * 2.4}, {10, 85}, true, {150, 135}},
        PointCase{"RightOfTheCannonAtScale2_4", 2.4, {70 * 2.4, 340 * 2.4}, {70, 85}, false, {}},
        PointCase{"AboveTheCannon", 1, {30, 330}, {30, 95}, false, {}}),
    [](const ::testing::TestParamInfo<PointCase>& info) { return info.param.name; });

class SceneWidgetPointer : public ::testing::Test {
protected:
    SceneWidgetPointer() : widget(program.canon(), pictures, nullptr)
    {
        program.start();
        // This size is scale 1: one pixel is one scene unit.
        widget.resize(750, 425);
        widget.show();
    }
    testing::FakeProgram program;
    PictureLibrary pictures;
    // Declared last because its constructor is handed the program's canon and the pictures, which
    // must exist by then.
    SceneWidget widget;
};

TEST_F(SceneWidgetPointer, KeepsADragThatStartedOnTheCannonForTheCannon)
{
    QSignalSpy told(&widget, &SceneWidget::scenePointer);
    std::vector<SceneControl> reached;
    QObject::connect(&widget, &SceneWidget::scenePointer,
                     [this, &reached](PointerAction action, QPointF at, bool buttonsHeld) {
                         deliver(program.app,
                                 ScenePointer{action, static_cast<float>(at.x()),
                                              static_cast<float>(at.y()), buttonsHeld});
                         reached.push_back(program.canon().pointerOn);
                     });

    QTest::mousePress(&widget, Qt::LeftButton, {}, QPoint(61, 396));
    // Pixel (300, 200) is the scene's (300, 225), well outside the 69 x 94 picture, yet the move
    // and the release must still reach the cannon.
    QTest::mouseMove(&widget, QPoint(300, 200));
    QTest::mouseRelease(&widget, Qt::LeftButton, {}, QPoint(300, 200));
    EXPECT_EQ(reached, std::vector<SceneControl>(3, SceneControl::ICanon));
    ASSERT_EQ(told.size(), 3);
    EXPECT_EQ(told.at(1).at(0).value<PointerAction>(), PointerAction::Move);
    const QPointF released = told.at(2).at(1).toPointF();
    const CannonPoint onTheCannon = cannonPoint(program.canon(), static_cast<float>(released.x()),
                                                static_cast<float>(released.y()));
    // Positions off the picture are not clamped: y is (94 - 225) * 15 = -1965, above its top edge.
    EXPECT_EQ(QPointF(onTheCannon.x, onTheCannon.y), QPointF(300 * 15, (94 - 225) * 15));

    // With the button up the drag is over, so the next move goes by what lies under the pointer,
    // here the background at z = 425 - 100 = 325.
    QTest::mouseMove(&widget, QPoint(400, 100));
    ASSERT_EQ(told.size(), 4);
    EXPECT_EQ(reached.back(), SceneControl::Fond);
    EXPECT_EQ(told.at(3).at(1).toPointF(), QPointF(400, 325));
}

}  // namespace
}  // namespace pimo::desktop
