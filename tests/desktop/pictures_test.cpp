// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures of the core's picture sets as the front-end finds and draws them.

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <string>
#include <utility>

#include <QImage>

#include "desktop/painting/cursor_hot_spots.h"
#include "desktop/painting/picture_files.h"
#include "desktop/painting/picture_library.h"
#include "drawn_picture.h"

namespace pimo::desktop {
namespace {

// Checks the free functions that take a picture set and a one-based index to a resource, a size
// and an opacity, then the PictureLibrary that turns such pictures into pixmaps and cursors, and
// last the parser of hot spot lines. The tests that draw need no stored reference images: they
// look at alpha and colour pixel by pixel, or compare one library's result with another's. Each
// library test builds its own PictureLibrary, so nothing prepared or drawn in one test can help
// another to pass.
TEST(PictureLibrary, HasEveryPictureAtItsLayoutSizeAndEveryHotSpot)
{
    const PictureLibrary pictures;
    EXPECT_TRUE(pictures.problems().isEmpty()) << pictures.problems().join(u'\n').toStdString();
}

// An empty `resource` stands for a picture that has no file: the set None, or an index past the
// end of its set.
struct ResourceCase {
    Picture picture;
    const char* resource;
};

// "Canons19" for the nineteenth picture of the cannon set.
std::string resourceCaseName(const ::testing::TestParamInfo<ResourceCase>& info)
{
    // Indexed by the numeric value of PictureSet, so the order here must follow the enumerators. A
    // set added without a name makes `at` throw instead of reading past the array.
    static constexpr std::array<const char*, 8> kSetNames{"None",       "Canons",   "Mediacanon",
                                                          "ToolbarIma", "Pointeur", "Dialogs",
                                                          "PanelNames", "AxisNames"};
    const Picture picture = info.param.picture;
    return kSetNames.at(static_cast<std::size_t>(picture.set)) + std::to_string(picture.index);
}

class PictureResource : public ::testing::TestWithParam<ResourceCase> {};

TEST_P(PictureResource, NamesTheFileOfThePicture)
{
    const ResourceCase c = GetParam();
    // Qt holds a null and an empty QString equal, so a case with "" accepts either.
    EXPECT_EQ(pictureResource(c.picture), QString::fromLatin1(c.resource));
}

// The cases lean on the ends of sets: Canons 19 gives cannon18.svg, as the files count from zero,
// and Canons 20 gives nothing. Set and index together make the test's name, which must be unique,
// so no pair may be listed twice.
INSTANTIATE_TEST_SUITE_P(
    Sets, PictureResource,
    ::testing::Values(ResourceCase{{PictureSet::Canons, 1}, ":/pictures/cannon00.svg"},
                      ResourceCase{{PictureSet::Canons, 19}, ":/pictures/cannon18.svg"},
                      ResourceCase{{PictureSet::Canons, 20}, ""},
                      ResourceCase{{PictureSet::Mediacanon, 1}, ":/pictures/landscape.svg"},
                      ResourceCase{{PictureSet::Mediacanon, 6}, ":/pictures/explosion4.svg"},
                      ResourceCase{{PictureSet::ToolbarIma, 7},
                                   ":/pictures/toolbar/door_closed.svg"},
                      ResourceCase{{PictureSet::ToolbarIma, 8}, ":/pictures/toolbar/door_open.svg"},
                      ResourceCase{{PictureSet::ToolbarIma, 10}, ""},
                      ResourceCase{{PictureSet::Pointeur, 1}, ":/cursors/hand_point.svg"},
                      ResourceCase{{PictureSet::Dialogs, 4}, ":/pictures/dialogs/timestep.svg"},
                      ResourceCase{{PictureSet::Dialogs, 5}, ":/pictures/dialogs/gravity.svg"},
                      ResourceCase{{PictureSet::Dialogs, 6}, ""},
                      ResourceCase{{PictureSet::PanelNames, 3}, ":/pictures/panels/gravity.svg"},
                      ResourceCase{{PictureSet::AxisNames, 2}, ":/pictures/axes/z_name.svg"},
                      ResourceCase{{PictureSet::None, 0}, ""}),
    resourceCaseName);

// Such a picture is drawn without an alpha channel: what it left uncovered would
// show whatever the memory held.
TEST(PictureFiles, OpaquePicturesCoverTheirWholeAreaAtAnyScale)
{
    // Counted so that the test can't pass by finding no opaque picture and checking nothing.
    int opaque = 0;
    for (const PictureSet set :
         {PictureSet::Canons, PictureSet::Mediacanon, PictureSet::ToolbarIma, PictureSet::Pointeur,
          PictureSet::Dialogs, PictureSet::PanelNames, PictureSet::AxisNames}) {
        for (int index = 1; index <= pictureCount(set); ++index) {
            const Picture picture{set, static_cast<std::int16_t>(index)};
            if (!isOpaquePicture(picture)) {
                continue;
            }
            ++opaque;
            const PixelSize design = pictureSize(picture);
            // The scale 1.37 leads to sides that aren't whole: 425 becomes 582.25 and is rounded
            // to 582. A drawing that falls short of the rounded size would leave partly covered
            // pixels at its edge.
            for (const double scale : {1.0, 1.37, 3.6}) {
                const QSize device = (QSizeF(design.width, design.height) * scale).toSize();
                const QImage image = testing::drawnPicture(pictureResource(picture), device);
                ASSERT_FALSE(image.isNull()) << pictureResource(picture).toStdString();
                int seeThrough = 0;
                for (int y = 0; y < image.height(); ++y) {
                    // Reading a line as QRgb relies on the image having 32 bits a pixel.
                    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
                    seeThrough +=
                        static_cast<int>(std::count_if(line, line + image.width(), [](QRgb pixel) {
                            return qAlpha(pixel) < 255;
                        }));
                }
                EXPECT_EQ(seeThrough, 0)
                    << pictureResource(picture).toStdString() << " at " << scale;
            }
        }
    }
    EXPECT_EQ(opaque, 1) << "the landscape";
}

TEST(PictureLibrary, RendersAtTheDevicesResolution)
{
    PictureLibrary pictures;
    const QPixmap icon = pictures.pixmap({PictureSet::ToolbarIma, 1}, QSizeF(32, 32) * 1.8, 2.0);
    // 32 * 1.8 is 57.6 layout-independent pixels, and twice that is 115.2, rounded to 115.
    // Rounding before applying the ratio would give 58 * 2 = 116.
    EXPECT_EQ(icon.size(), QSize(115, 115));
    EXPECT_EQ(icon.devicePixelRatio(), 2.0);
}

TEST(PictureLibrary, GivesThePictureItPreparedAsItWouldHaveDrawnIt)
{
    const Picture landscape{PictureSet::Mediacanon, 1};
    const Picture cannon{PictureSet::Canons, 4};
    const QSizeF large = QSizeF(750, 425) * 1.6;
    // One library only draws on demand and serves as the reference; the other is asked to prepare
    // the same pictures first.
    PictureLibrary drawing;
    PictureLibrary preparing;
    preparing.prepare(landscape, large, 1.0);
    // The same cannon is asked for at two sizes and ratios, 192 by 144 and 48 by 36 device pixels,
    // so neither request may replace or answer the other.
    preparing.prepare(cannon, QSizeF(96, 72), 2.0);
    preparing.prepare(cannon, QSizeF(48, 36), 1.0);  // while the first one may still be drawing

    const QPixmap prepared = preparing.pixmap(landscape, large, 1.0);
    EXPECT_EQ(prepared.toImage(), drawing.pixmap(landscape, large, 1.0).toImage());
    EXPECT_FALSE(prepared.hasAlphaChannel()) << "the landscape is opaque";
    for (const auto& [size, ratio] : {std::pair{QSizeF(96, 72), 2.0}, {QSizeF(48, 36), 1.0}}) {
        const QPixmap picture = preparing.pixmap(cannon, size, ratio);
        // The image comparison below is about pixels, so the ratio needs a check of its own.
        EXPECT_EQ(picture.devicePixelRatio(), ratio);
        EXPECT_EQ(picture.toImage(), drawing.pixmap(cannon, size, ratio).toImage());
    }
    // This size was prepared at ratio 2 only; at ratio 1 the library must still deliver a picture,
    // with its transparency.
    EXPECT_TRUE(preparing.pixmap(cannon, QSizeF(96, 72), 1.0).hasAlphaChannel());
}

TEST(PictureLibrary, GreysADisabledPicture)
{
    PictureLibrary pictures;
    const QImage normal = pictures.pixmap({PictureSet::ToolbarIma, 1}, QSizeF(32, 32)).toImage();
    const QImage greyed =
        pictures.pixmap({PictureSet::ToolbarIma, 1}, QSizeF(32, 32), 1, PictureLook::Greyed)
            .toImage();
    int colouredPixels = 0;
    for (int y = 0; y < greyed.height(); ++y) {
        for (int x = 0; x < greyed.width(); ++x) {
            const QColor pixel = greyed.pixelColor(x, y);
            EXPECT_EQ(pixel.red(), pixel.green());
            EXPECT_EQ(pixel.green(), pixel.blue());
            // Grey alone isn't enough: the picture must also be at most about half opaque, 128 of
            // 255.
            EXPECT_LE(pixel.alpha(), 128);
            // Counts strongly coloured pixels of the normal picture at the same place, which needs
            // both images to be of one size. Without them, a picture that was grey from the start
            // would pass the checks above.
            colouredPixels += normal.pixelColor(x, y).hslSaturation() > 60 ? 1 : 0;
        }
    }
    EXPECT_GT(colouredPixels, 20) << "the normal picture has colours to lose";
}

TEST(PictureLibrary, MakesCursorsAtTheLayoutsScaleWithTheirHotSpot)
{
    PictureLibrary pictures;
    const PointerShape hand{MousePointer::Custom, {PictureSet::Pointeur, 1}};
    const QCursor scaled = pictures.cursor(hand, 2.0, 1.0);
    EXPECT_EQ(scaled.shape(), Qt::BitmapCursor);
    EXPECT_EQ(scaled.pixmap().size(), QSize(64, 64));
    const QCursor plain = pictures.cursor(hand, 1.0, 1.0);
    // The hot spot must grow with the image, or the cursor would point beside the spot it shows.
    EXPECT_EQ(scaled.hotSpot(), plain.hotSpot() * 2);
    // A default PointerShape gives the system's arrow, whatever the scale.
    EXPECT_EQ(pictures.cursor(PointerShape{}, 2.0, 1.0).shape(), Qt::ArrowCursor);
}

TEST(HotSpots, ReadsOneCursorALine)
{
    // Two good lines among an empty one, one with too few fields and one whose x isn't a number;
    // the bad ones are skipped without stopping the lines after them.
    const HotSpots spots =
        parseHotSpots(u"hand_point.svg 13 1\n\nhand_grip.svg 17 16\nbroken line\nx.svg a 2\n");
    // The count shows that no entry was made for a bad line, which the lookups below wouldn't
    // reveal.
    EXPECT_EQ(spots.size(), 2);
    EXPECT_EQ(spots.value(QStringLiteral("hand_point.svg")), QPoint(13, 1));
    EXPECT_EQ(spots.value(QStringLiteral("hand_grip.svg")), QPoint(17, 16));
}

}  // namespace
}  // namespace pimo::desktop
