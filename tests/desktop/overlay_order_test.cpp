// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The overlay as the scene paints it on a small screen and on a projector: the
// red vector is seen whole where it runs along a black axis, and dots loaded
// after it pass under its head, its labels and the alpha.

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <utility>

#include <QColor>
#include <QImage>

#include "aiming/angle.h"
#include "aiming/overlay.h"
#include "aiming/vector_tip.h"
#include "desktop/painting/windowless_painting.h"
#include "desktop_test_support.h"
#include "shown_program.h"

namespace pimo::desktop {
namespace {

using testing::ShownProgram;

struct OverlayCase {
    QSize screen;
    std::int16_t position;
};

void PrintTo(const OverlayCase& c, std::ostream* out)
{
    *out << c.position * 5 << " degrees at " << testing::screenName(c.screen);
}

// A pixel that the vector covers whole: its own red, not blended with what lies under it.
bool isVectorRed(QColor pixel)
{
    return pixel == qColor(colors::kRed);
}

class OverlayOnScreen : public ::testing::TestWithParam<OverlayCase> {
protected:
    void SetUp() override
    {
        shown.show(GetParam().screen, testing::sharedPictures());
        inHandler([](Canon& canon) {
            canon.AngleIndex = GetParam().position;
            ApplyAngle(canon);
            axesCommand(canon);
        });
        scale = shown.frame->viewport().scale();
    }

    void inHandler(const std::function<void(Canon&)>& handler)
    {
        handler(shown.canon());
        shown.session.settle();
    }

    [[nodiscard]] QImage scene() const { return shown.scene().grab().toImage(); }

    // The pixel that holds the scene point (x, z).
    [[nodiscard]] QPoint pixelOf(double x, double z) const
    {
        return {static_cast<int>(std::floor(x * scale)),
                static_cast<int>(std::floor((425 - z) * scale))};
    }

    ShownProgram shown;
    double scale = 1;
};

TEST_P(OverlayOnScreen, TheRedShaftIsSeenWholeOverTheAxisItRunsAlong)
{
    const QImage image = scene();
    const pimo::ScenePoint from = muzzlePoint(shown.canon());
    const pimo::ScenePoint to = tipPoint(shown.canon());
    const double length = std::hypot(to.x - from.x, to.z - from.z);
    // From just past the muzzle's round cap to the foot of the head.
    int notRed = 0;
    int samples = 0;
    for (double along = 1; along < length - 4; along += 0.5) {
        const double share = along / length;
        const QPoint pixel =
            pixelOf(from.x + (to.x - from.x) * share, from.z + (to.z - from.z) * share);
        ++samples;
        notRed += isVectorRed(image.pixelColor(pixel)) ? 0 : 1;
    }
    EXPECT_GT(samples, 80);
    EXPECT_EQ(notRed, 0) << "of " << samples << " points along the shaft";
}

// Black dots every 2 units over a box of the scene, loaded as a traced flight
// loads them, each brought to the front.
void strewDots(Canon& canon, pimo::ScenePoint from, pimo::ScenePoint to)
{
    std::int16_t index = canon.BallIndex;
    for (double x = from.x; x <= to.x; x += 2) {
        for (double z = to.z; z <= from.z; z += 2) {
            Shape& dot = canon.boulet.Load(++index);
            dot.Left = static_cast<float>(x);
            dot.Top = static_cast<float>(z);
            dot.Visible = true;
            canon.Fond.BringToFront(dot);
        }
    }
    canon.BallIndex = index;
}

bool isAlphaBlue(QColor pixel)
{
    return pixel == qColor(colors::kBlue);
}

TEST_P(OverlayOnScreen, DotsLoadedLaterPassUnderTheHeadTheLabelsAndTheAlpha)
{
    const QImage bare = scene();
    const pimo::ScenePoint tip = tipPoint(shown.canon());
    const Label& alpha = shown.canon().Legalpha;
    const pimo::ScenePoint headFrom{tip.x - 8, tip.z + 10};
    const pimo::ScenePoint headTo{tip.x + 30, tip.z - 16};
    const pimo::ScenePoint alphaFrom{alpha.Left - 2, alpha.Top + 2};
    const pimo::ScenePoint alphaTo{alpha.Left + alpha.Width + 2, alpha.Top - alpha.Height - 2};
    inHandler([&](Canon& canon) {
        strewDots(canon, headFrom, headTo);
        if (alpha.Visible) {
            strewDots(canon, alphaFrom, alphaTo);
        }
    });
    const QImage dotted = scene();
    ASSERT_NE(dotted, bare) << "the dots are on the scene";

    // The pixels of one colour in a box of the scene, and how many of them a dot took.
    const auto tally = [&](pimo::ScenePoint from, pimo::ScenePoint to, bool (*isOfColour)(QColor)) {
        int ofColour = 0;
        int taken = 0;
        const QPoint corner = pixelOf(from.x, from.z);
        const QPoint farCorner = pixelOf(to.x, to.z);
        const QRect box = QRect(corner, farCorner).intersected(bare.rect());
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                if (isOfColour(bare.pixelColor(x, y))) {
                    ++ofColour;
                    taken += dotted.pixel(x, y) == bare.pixel(x, y) ? 0 : 1;
                }
            }
        }
        return std::pair{ofColour, taken};
    };
    const auto [red, redTaken] = tally(headFrom, headTo, isVectorRed);
    EXPECT_GT(red, 20 * scale * scale) << "the head and the label hold red pixels";
    EXPECT_EQ(redTaken, 0) << "red pixels a dot painted over";
    if (alpha.Visible) {
        const auto [blue, blueTaken] = tally(alphaFrom, alphaTo, isAlphaBlue);
        EXPECT_GT(blue, 10 * scale * scale) << "the alpha holds blue pixels";
        EXPECT_EQ(blueTaken, 0) << "blue pixels of the alpha a dot painted over";
    }
}

INSTANTIATE_TEST_SUITE_P(ScalesAndPositions, OverlayOnScreen,
                         ::testing::Values(OverlayCase{{800, 600}, 0}, OverlayCase{{800, 600}, 9},
                                           OverlayCase{{800, 600}, 18},
                                           OverlayCase{{3840, 2160}, 0},
                                           OverlayCase{{3840, 2160}, 9},
                                           OverlayCase{{3840, 2160}, 18}),
                         [](const ::testing::TestParamInfo<OverlayCase>& info) {
                             return testing::screenName(info.param.screen) + "_" +
                                    std::to_string(info.param.position * 5) + "degrees";
                         });

}  // namespace
}  // namespace pimo::desktop
