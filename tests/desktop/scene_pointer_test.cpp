// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pointer positions on the scene widget in the units of the core's handlers:
// scene units on `Fond`, twips on the cannon picture.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "desktop/picture_library.h"
#include "desktop/scene_widget.h"
#include "fake_ports.h"

namespace pimo::desktop {
namespace {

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
    const ScenePoint point = scenePointAt(program.canon(), c.pixel, QSizeF(750, 425) * c.scale);
    EXPECT_NEAR(point.scene.x(), c.scene.x(), 1e-3);
    EXPECT_NEAR(point.scene.y(), c.scene.y(), 1e-3);
    EXPECT_EQ(point.overCannon, c.overCannon);
    if (c.overCannon) {
        EXPECT_NEAR(point.onCannon.x(), c.onCannon.x(), 1e-3);
        EXPECT_NEAR(point.onCannon.y(), c.onCannon.y(), 1e-3);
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
        widget.resize(750, 425);
        widget.show();
    }
    testing::FakeProgram program;
    PictureLibrary pictures;
    SceneWidget widget;
};

TEST_F(SceneWidgetPointer, KeepsADragThatStartedOnTheCannonForTheCannon)
{
    QSignalSpy cannon(&widget, &SceneWidget::cannonPointer);
    QSignalSpy scene(&widget, &SceneWidget::scenePointer);

    QTest::mousePress(&widget, Qt::LeftButton, {}, QPoint(61, 396));
    QTest::mouseMove(&widget, QPoint(300, 200));
    QTest::mouseRelease(&widget, Qt::LeftButton, {}, QPoint(300, 200));
    ASSERT_EQ(cannon.size(), 3);
    EXPECT_TRUE(scene.isEmpty());
    EXPECT_EQ(cannon.at(1).at(0).value<PointerAction>(), PointerAction::Move);
    EXPECT_EQ(cannon.at(2).at(2).toPointF(), QPointF(300 * 15, (94 - 225) * 15));

    QTest::mouseMove(&widget, QPoint(400, 100));
    ASSERT_EQ(scene.size(), 1);
    EXPECT_EQ(scene.at(0).at(2).toPointF(), QPointF(400, 325));
}

}  // namespace
}  // namespace pimo::desktop
