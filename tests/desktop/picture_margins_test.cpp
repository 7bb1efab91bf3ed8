// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures that stand in the scene, each in the box the layout gives it:
// what a picture draws past its box is cut off by the scene's edges, so every
// part keeps a margin of one layout pixel inside it.

#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include <QImage>

#include "desktop/painting/picture_files.h"
#include "drawn_picture.h"

namespace pimo::desktop {
namespace {

struct MarginCase {
    Picture picture;
    double scale;
};

void PrintTo(const MarginCase& c, std::ostream* out)
{
    *out << pictureResource(c.picture).toStdString() << " at scale " << c.scale;
}

std::vector<MarginCase> scenePictures()
{
    std::vector<MarginCase> cases;
    for (const PictureSet set : {PictureSet::Canons, PictureSet::Mediacanon}) {
        for (int index = 1; index <= pictureCount(set); ++index) {
            const Picture picture{set, static_cast<std::int16_t>(index)};
            if (isOpaquePicture(picture)) {
                continue;  // the landscape is the scene itself
            }
            for (const double scale : {1.0, 3.6}) {
                cases.push_back({picture, scale});
            }
        }
    }
    return cases;
}

// "cannon07_at_3_6" for the eighth cannon picture drawn at scale 3.6.
std::string marginCaseName(const ::testing::TestParamInfo<MarginCase>& info)
{
    std::string name = pictureResource(info.param.picture).section(u'/', -1).toStdString();
    name = name.substr(0, name.find('.'));
    const long tenths = std::lround(info.param.scale * 10);
    return name + "_at_" + std::to_string(tenths / 10) + "_" + std::to_string(tenths % 10);
}

class ScenePicture : public ::testing::TestWithParam<MarginCase> {};

TEST_P(ScenePicture, KeepsEveryPartOneLayoutPixelInsideItsBox)
{
    const auto [picture, scale] = GetParam();
    const PixelSize box = pictureSize(picture);
    const QSize device(static_cast<int>(std::lround(box.width * scale)),
                       static_cast<int>(std::lround(box.height * scale)));
    const QImage image = testing::drawnPicture(pictureResource(picture), device);
    ASSERT_FALSE(image.isNull()) << pictureResource(picture).toStdString();

    // The device pixels that lie wholly within one layout pixel of the box's edges.
    const int margin = static_cast<int>(std::floor(scale));
    struct Edge {
        const char* name;
        QRect band;
    };
    const Edge edges[] = {
        {"left", QRect(0, 0, margin, device.height())},
        {"right", QRect(device.width() - margin, 0, margin, device.height())},
        {"top", QRect(0, 0, device.width(), margin)},
        {"bottom", QRect(0, device.height() - margin, device.width(), margin)},
    };
    for (const Edge& edge : edges) {
        int drawn = 0;
        for (int y = edge.band.top(); y <= edge.band.bottom(); ++y) {
            for (int x = edge.band.left(); x <= edge.band.right(); ++x) {
                drawn += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
            }
        }
        EXPECT_EQ(drawn, 0) << "pixels drawn along the " << edge.name << " edge";
    }
}

INSTANTIATE_TEST_SUITE_P(InTheScene, ScenePicture, ::testing::ValuesIn(scenePictures()),
                         marginCaseName);

}  // namespace
}  // namespace pimo::desktop
