// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// After every event the scene repaints only where something changed, and
// what it shows then is what a repaint of the whole scene would show.

#include <functional>
#include <gtest/gtest.h>

#include "desktop_test_support.h"
#include "shown_program.h"

namespace pimo::desktop {
namespace {

using testing::RepaintedArea;
using testing::ShownProgram;

// Dots a few units apart all over the scene, so that whatever changes lies over some.
void strewDots(Canon& canon)
{
    std::int16_t index = 0;
    for (int x = 0; x < 750; x += 15) {
        for (int z = 10; z < 425; z += 15) {
            // Indices start at 1. 50 columns of 28 dots make 1400, numbered up each column in
            // turn, so the dots the cases below name all exist.
            Shape& dot = canon.boulet.Load(++index);
            // Shifts of 0, 0.37 and 0.74 put the dots' edges at different fractions of a pixel,
            // where a repaint area rounded too tightly would leave traces.
            dot.Left = static_cast<float>(x) + 0.37F * static_cast<float>(index % 3);
            dot.Top = static_cast<float>(z);
            dot.FillColor = paletteColor(static_cast<std::int16_t>(index % 5));
            dot.BorderColor = dot.FillColor;
            dot.Visible = true;
        }
    }
    canon.BallIndex = index;
}

// Pixels where two images of one size differ.
int differingPixels(const QImage& a, const QImage& b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        // Reads each pixel as 32 bits, so both images must be in a 32-bit format, and `b` at least
        // as large as `a`. The caller converts both to RGB32.
        const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            differing += lineA[x] != lineB[x] ? 1 : 0;
        }
    }
    return differing;
}

// The ruler shown and laid from `from` to `to` through the window's way in.
void layRuler(ShownProgram& shown, ScenePoint from, ScenePoint to)
{
    const auto pointer = [&](PointerAction action, ScenePoint at, bool held) {
        shown.session.deliver(
            ScenePointer{action, static_cast<float>(at.x), static_cast<float>(at.z), held});
    };
    shown.session.deliver(KeyDown{Key::M});
    pointer(PointerAction::Press, from, true);
    // A stop halfway makes the ruler move while it is already laid: from (61, 29) to (708, 12.2)
    // it passes (384.5, 20.6).
    pointer(PointerAction::Move, {(from.x + to.x) / 2, (from.z + to.z) / 2}, true);
    pointer(PointerAction::Move, to, true);
    pointer(PointerAction::Release, to, false);
}

struct ChangeCase {
    const char* name;
    std::function<void(ShownProgram&)> change;
    // A share rather than a pixel count, so that one limit serves all the screen sizes.
    double mostRepainted;  // share of the scene
};

// The canon is changed directly here, not through deliver(), so settle() has to be called by hand
// for the window to take the change up.
void inHandler(ShownProgram& shown, const std::function<void(Canon&)>& handler)
{
    handler(shown.canon());
    shown.session.settle();
}

const ChangeCase kChanges[] = {
    {"FlightTicks",
     [](ShownProgram& shown) {
         shown.fire();
         shown.session.timers().tick(ShownProgram::kTimeB);
         // Painted between the ticks, so that the second starts from a screen showing the first
         // instead of being merged with it.
         shown.paintNow();
         shown.session.timers().tick(ShownProgram::kTimeB);
     },
     0.01},
    {"DotsUnloaded",
     [](ShownProgram& shown) {
         inHandler(shown, [](Canon& canon) {
             // Three neighbours in the column at x = 15, so the area to repaint is small.
             for (std::int16_t i = 40; i < 43; ++i) {
                 canon.boulet.Unload(i);
             }
         });
     },
     0.01},
    {"ManyDotsUnloaded",
     [](ShownProgram& shown) {
         inHandler(shown, [](Canon& canon) {
             // Sixty dots over three columns, x = 45 to 75. The limit is loose, but repainting the
             // whole scene would still fail.
             for (std::int16_t i = 100; i < 160; ++i) {
                 canon.boulet.Unload(i);
             }
         });
     },
     0.5},
    {"DotBroughtToFront",
     [](ShownProgram& shown) {
         inHandler(shown, [](Canon& canon) {
             Shape& dot = canon.boulet.edit(7);
             // Dot 7 is moved almost onto dot 8, then put behind it. Their palette entries differ
             // (7 % 5 = 2, 8 % 5 = 3), so a wrong stacking order shows where they overlap.
             dot.Left = canon.boulet[8].Left + 2;
             dot.Top = canon.boulet[8].Top + 1;
             canon.Fond.SendToBack(dot);
             canon.Fond.BringToFront(canon.boulet.edit(8));
         });
     },
     0.01},
    {"TargetExplodes",
     [](ShownProgram& shown) {
         inHandler(shown, [](Canon& canon) {
             canon.Cible.Picture = Picture{PictureSet::Mediacanon, 4};
         });
     },
     0.05},
    {"VectorAndItsLabelShown",
     [](ShownProgram& shown) {
         inHandler(shown, [](Canon& canon) {
             canon.Vio.X1 = 50;
             canon.Vio.Y1 = 40;
             // Ends off whole units make the line's edges fall between pixels at most scales.
             canon.Vio.X2 = 173.3F;
             canon.Vio.Y2 = 121.7F;
             canon.Vio.Visible = true;
             canon.LegVo.Left = 175;
             canon.LegVo.Top = 135;
             canon.LegVo.Visible = true;
         });
     },
     0.1},
    {"RulerFromTheMuzzleToTheTarget",
     [](ShownProgram& shown) {
         layRuler(shown, {61, 29}, {708, 12.2});
     },
     0.12},
    {"RulerAcrossTheSky",
     [](ShownProgram& shown) {
         // The box around this slanting line is 550 x 350, about 60% of the 750 x 425 scene. With
         // a limit of 25% the repaint has to follow the line and not its box.
         layRuler(shown, {100, 50}, {650, 400});
     },
     0.25},
    {"RulerPutAway",
     [](ShownProgram& shown) {
         layRuler(shown, {100, 50}, {650, 400});
         // The ruler must have reached the screen before Escape. Otherwise it would come and go
         // between two paints, and its erasing would not be tested.
         shown.paintNow();
         shown.session.deliver(KeyDown{Key::Escape});
     },
     0.5},
};

struct RepaintCase {
    QSize screen;
    ChangeCase change;
};

// GoogleTest finds this by argument type and uses it to name the case in its messages, where it
// would otherwise print the raw bytes.
void PrintTo(const RepaintCase& c, std::ostream* out)
{
    *out << c.change.name << " at " << testing::screenName(c.screen);
}

class SceneRepaint : public ::testing::TestWithParam<RepaintCase> {};

TEST_P(SceneRepaint, PaintsOnlyWhatChangedAndShowsWhatAWholeRepaintWould)
{
    const RepaintCase c = GetParam();
    ShownProgram shown;
    // Strewn before the window is shown, so the dots belong to the first painting and not to the
    // measured change.
    strewDots(shown.canon());
    shown.show(c.screen, testing::sharedPictures());
    SceneWidget& scene = shown.scene();
    // The screen must match a whole repaint beforehand; only then can a difference at the end be
    // put down to the change.
    ASSERT_EQ(shown.onScreen(scene), scene.grab().toImage().convertToFormat(QImage::Format_RGB32));

    // Created after the first painting and the grab above, both of which cover the whole scene and
    // would swamp the count.
    RepaintedArea repainted(scene);
    c.change.change(shown);
    shown.paintNow();

    const double scenePixels = static_cast<double>(scene.width()) * scene.height();
    // Without this, a change that painted nothing would pass the upper limit below.
    EXPECT_GT(repainted.pixels, 0) << "the change shows";
    EXPECT_LT(repainted.pixels / scenePixels, c.change.mostRepainted);
    // Grabbed only once the count has been read, because grab() renders the whole widget again.
    const QImage whole = scene.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(differingPixels(shown.onScreen(scene), whole), 0);
}

std::vector<RepaintCase> repaintCases()
{
    std::vector<RepaintCase> cases;
    for (const QSize screen : {QSize(800, 600), QSize(1024, 768), QSize(3840, 2160)}) {
        // Every change on every screen: nine changes on three screens give 27 cases.
        for (const ChangeCase& change : kChanges) {
            cases.push_back({screen, change});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Changes, SceneRepaint, ::testing::ValuesIn(repaintCases()),
                         [](const ::testing::TestParamInfo<RepaintCase>& info) {
                             // Both parts are needed, since test names within a suite must be
                             // unique.
                             return std::string(info.param.change.name) + "At" +
                                    testing::screenName(info.param.screen);
                         });

}  // namespace
}  // namespace pimo::desktop
