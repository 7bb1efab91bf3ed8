// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The ruler on the window's scene: drawn along the line the core laid, its
// reading beside it, crisp at the screen's resolution, and nothing drawn
// outside the band it repaints when it moves.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>

#include "aiming/ruler.h"
#include "desktop/painting/unit_mapping.h"
#include "desktop_test_support.h"
#include "shown_program.h"

namespace pimo::desktop {
namespace {

using testing::ShownProgram;

bool isRulerYellow(QRgb pixel)
{
    return qRed(pixel) > 220 && qGreen(pixel) > 180 && qBlue(pixel) < 90;
}

class RulerOnScreen : public ::testing::TestWithParam<QSize> {
protected:
    void SetUp() override { shown.show(GetParam(), testing::sharedPictures()); }

    void pointer(PointerAction action, ScenePoint at, bool held)
    {
        shown.session.deliver(
            ScenePointer{action, static_cast<float>(at.x), static_cast<float>(at.z), held});
    }
    QPointF pixelOf(ScenePoint at) const
    {
        const SceneWidget& scene = shown.scene();
        const UnitMapping mapping(shown.program.app.canon.Fond, QSizeF(scene.size()),
                                  sceneLayoutScale(shown.program.app.canon, scene.width()));
        return mapping.toPixels(at.x, at.z);
    }

    ShownProgram shown;
};

TEST_P(RulerOnScreen, ShowsTheLineAndTheReadingFromTheMuzzleToTheTarget)
{
    shown.session.deliver(KeyDown{Key::M});
    // Near the muzzle and near the target's centre: both ends catch them.
    pointer(PointerAction::Press, {63, 31}, true);
    pointer(PointerAction::Move, {400, 20}, true);
    pointer(PointerAction::Move, {705, 14}, true);
    pointer(PointerAction::Release, {705, 14}, false);
    shown.paintNow();
    const Canon& canon = shown.canon();
    ASSERT_EQ(canon.ruler.from.snap, RulerSnap::Muzzle);
    ASSERT_EQ(canon.ruler.to.snap, RulerSnap::Target);
    EXPECT_EQ(rulerTexts(canon)[0], "Δx = 647 m");

    const QImage screen = shown.onScreen(shown.scene());
    // Left in the build folder, to be looked at.
    QDir().mkpath(QStringLiteral(PIMO_TEST_OUTPUT_DIR));
    shown.frame->grab().toImage().save(
        QStringLiteral(PIMO_TEST_OUTPUT_DIR "/ruler-%1.png")
            .arg(QString::fromStdString(testing::screenName(GetParam()))));
    const QPointF middle = pixelOf({(61 + 708) / 2.0, (29 + 12.2) / 2.0});
    EXPECT_TRUE(isRulerYellow(screen.pixel(middle.toPoint())))
        << "the line's middle at " << middle.x() << ", " << middle.y();
    // The line is as thin as two layout pixels, whatever the screen: drawn at its resolution.
    const double scale = sceneLayoutScale(canon, shown.scene().width());
    int yellowAcross = 0;
    for (int dy = -static_cast<int>(8 * scale); dy <= static_cast<int>(8 * scale); ++dy) {
        yellowAcross += isRulerYellow(screen.pixel(middle.toPoint() + QPoint(0, dy))) ? 1 : 0;
    }
    EXPECT_GE(yellowAcross, static_cast<int>(scale));
    EXPECT_LE(yellowAcross, static_cast<int>(std::ceil(3 * scale)) + 1);

    // Everything the ruler paints lies in the band it repaints.
    const RulerLayer& layer = shown.scene().rulerLayer();
    QImage alone(shown.scene().size(), QImage::Format_ARGB32_Premultiplied);
    alone.fill(Qt::transparent);
    QPainter painter(&alone);
    layer.paint(painter, QRegion(alone.rect()));
    painter.end();
    const QRegion band = layer.area();
    int outside = 0;
    int inked = 0;
    for (int y = 0; y < alone.height(); ++y) {
        for (int x = 0; x < alone.width(); ++x) {
            if (qAlpha(alone.pixel(x, y)) != 0) {
                ++inked;
                outside += band.contains(QPoint(x, y)) ? 0 : 1;
            }
        }
    }
    EXPECT_GT(inked, 0);
    EXPECT_EQ(outside, 0);

    shown.session.deliver(KeyDown{Key::Escape});
    shown.paintNow();
    EXPECT_TRUE(shown.scene().rulerLayer().area().isEmpty());
    EXPECT_FALSE(isRulerYellow(shown.onScreen(shown.scene()).pixel(middle.toPoint())));
}

INSTANTIATE_TEST_SUITE_P(Screens, RulerOnScreen,
                         ::testing::Values(QSize(1024, 768), QSize(3840, 2160)),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                             return testing::screenName(info.param);
                         });

}  // namespace
}  // namespace pimo::desktop
