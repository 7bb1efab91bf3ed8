// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The 19 cannon pictures against the launch points and the grab boxes of the core:
// the ball leaves from the mouth of the barrel the pupil sees, and the pupil grabs
// the barrel where it is drawn.

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <string>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "aiming/grab_boxes.h"
#include "range/muzzle_table.h"

namespace {

// Draws the SVG picture of each cannon position at its layout size and probes its pixels around
// the launch point and the grab box that the core's tables give for the same row. The fixture's
// SetUp renders the picture and derives the mouth and two unit vectors from the row number, and
// the tests then walk along and across the barrel from the mouth. A row stands for 5 degrees. The
// muzzle table counts heights upward from the picture's bottom while pixels count downward from
// its top, so SetUp flips them once and the tests work in picture coordinates.
constexpr int kWidth = 69;
constexpr int kHeight = 94;
constexpr float kTwipsPerPixel = 15.0F;

struct Vec {
    double x;
    double y;
};

Vec operator+(Vec a, Vec b)
{
    return {a.x + b.x, a.y + b.y};
}
Vec operator*(double k, Vec a)
{
    return {k * a.x, k * a.y};
}

std::string rowName(int row)
{
    return "row " + std::to_string(row) + " (cannon" + (row < 10 ? "0" : "") + std::to_string(row) +
           ".svg, " + std::to_string(5 * row) + " degrees)";
}

QString picturePath(int row)
{
    // The row is padded to two digits to match the file names: row 3 gives cannon03.svg.
    return QStringLiteral(PIMO_ASSETS_DIR "/pictures/cannon%1.svg")
        .arg(row, 2, 10, QLatin1Char('0'));
}

QImage renderCannon(int row)
{
    QSvgRenderer renderer(picturePath(row));
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // A null image tells the caller that the file could not be read; a blank one would look like a
    // picture with nothing drawn.
    if (!renderer.isValid()) {
        return {};
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The view box is stretched to this rectangle whatever the file's own size, so a picture of
    // the wrong size would still fill the image. HasTheLayoutSize asks the renderer itself for
    // that reason.
    renderer.render(&painter, QRectF(0, 0, kWidth, kHeight));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The pixel containing the point (picture coordinates, y downward); outside is transparent.
QColor pixelAt(const QImage& image, Vec p)
{
    // Floor, not a plain cast, which would turn -0.4 into 0 and read the first column for a point
    // outside the picture.
    const int x = static_cast<int>(std::floor(p.x));
    const int y = static_cast<int>(std::floor(p.y));
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) {
        return QColor(0, 0, 0, 0);
    }
    return image.pixelColor(x, y);
}

bool isTransparent(const QColor& c)
{
    // The margin lets a faint antialiased edge count as empty. Alphas from 41 to 199 are neither
    // transparent here nor metal in isBarrelMetal.
    return c.alpha() <= 40;
}

// The barrel is grey metal; the carriage and the wheel are wood-coloured.
bool isBarrelMetal(const QColor& c)
{
    // Grey has nearly equal channels, so the spread between the largest and the smallest tells
    // metal from wood: (120, 125, 130) spreads over 10 and passes, (150, 100, 50) over 100 and
    // fails.
    const int hi = std::max({c.red(), c.green(), c.blue()});
    const int lo = std::min({c.red(), c.green(), c.blue()});
    return c.alpha() >= 200 && hi - lo <= 50;
}

// Alpha at a point, interpolated between the four nearest pixel centres.
double alphaAt(const QImage& image, Vec p)
{
    // Pixel centres lie at halves. The point (11, 20.5) gives fx = 10.5 and tx = 0.5, hence half
    // of pixel 10 and half of pixel 11 in row 20.
    const double fx = p.x - 0.5;
    const double fy = p.y - 0.5;
    const int x0 = static_cast<int>(std::floor(fx));
    const int y0 = static_cast<int>(std::floor(fy));
    const double tx = fx - x0;
    const double ty = fy - y0;
    auto a = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) {
            return 0.0;
        }
        return static_cast<double>(image.pixelColor(x, y).alphaF());
    };
    return (1 - tx) * (1 - ty) * a(x0, y0) + tx * (1 - ty) * a(x0 + 1, y0) +
           (1 - tx) * ty * a(x0, y0 + 1) + tx * ty * a(x0 + 1, y0 + 1);
}

class CannonPicture : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        row = GetParam();
        image = renderCannon(row);
        // A fatal failure in SetUp keeps the test's body from running, so the tests may count on a
        // drawn picture.
        ASSERT_FALSE(image.isNull())
            << rowName(row) << ": cannot read " << picturePath(row).toStdString();
        const double angle = 5.0 * row * std::numbers::pi / 180.0;
        mouth = {pimo::kMuzzleTableX[row], kHeight - pimo::kMuzzleTableZ[row]};
        // The sines are negated because y grows downward: row 0 points along (1, 0) with its upper
        // side at (0, -1), row 18 along (0, -1) with its upper side at (-1, 0).
        along = {std::cos(angle), -std::sin(angle)};
        up = {-std::sin(angle), -std::cos(angle)};
    }

    int row = 0;
    QImage image;
    Vec mouth{};
    Vec along{};  // unit vector along the barrel, towards the mouth
    Vec up{};     // unit vector across the barrel, on its upper side
};

TEST_P(CannonPicture, HasTheLayoutSize)
{
    QSvgRenderer renderer(picturePath(row));
    ASSERT_TRUE(renderer.isValid()) << rowName(row);
    EXPECT_EQ(renderer.defaultSize(), QSize(kWidth, kHeight)) << rowName(row);
    EXPECT_EQ(renderer.viewBoxF(), QRectF(0, 0, kWidth, kHeight)) << rowName(row);
}

TEST_P(CannonPicture, MouthIsOnTheLaunchPoint)
{
    // One metal pixel among the nine around the point is enough, which leaves room for rounding
    // and for the soft edge of the mouth.
    bool metalAtMouth = false;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            metalAtMouth =
                metalAtMouth || isBarrelMetal(pixelAt(image, mouth + Vec{double(dx), double(dy)}));
        }
    }
    EXPECT_TRUE(metalAtMouth) << rowName(row) << ": no barrel within 1 px of the launch point ("
                              << mouth.x << ", " << mouth.y << ")";

    for (double behind : {2.0, 6.0, 12.0}) {
        EXPECT_TRUE(isBarrelMetal(pixelAt(image, mouth + (-behind) * along)))
            << rowName(row) << ": no barrel " << behind << " px behind the launch point";
    }
    for (double across : {-2.0, 0.0, 2.0}) {
        EXPECT_TRUE(isTransparent(pixelAt(image, mouth + 3.0 * along + across * up)))
            << rowName(row) << ": the picture goes on 3 px past the launch point (" << across
            << " px across the barrel), so the point is not the barrel's end";
    }
}

TEST_P(CannonPicture, BarrelPointsAtItsAngle)
{
    // Above the barrel, a little behind the mouth, there is sky.
    EXPECT_TRUE(isTransparent(pixelAt(image, mouth + (-8.0) * along + 7.0 * up)))
        << rowName(row) << ": something drawn just above the barrel's expected line";

    // The middle of the barrel across its width, at two places behind the mouth.
    auto middleAcross = [&](double behind) {
        // Alpha-weighted mean of the offsets across the barrel, sampled each quarter pixel from
        // -6.5 to 6.5. With no paint there the far-off 1e9 is returned instead of dividing by
        // zero.
        double weight = 0;
        double moment = 0;
        for (double s = -6.5; s <= 6.5; s += 0.25) {
            const double a = alphaAt(image, mouth + (-behind) * along + s * up);
            weight += a;
            moment += a * s;
        }
        return weight > 0 ? moment / weight : 1e9;
    };
    constexpr double kNear = 6.0;
    constexpr double kFar = 22.0;
    // Taking the difference cancels a barrel drawn evenly to one side, leaving its tilt. Over the
    // 16 pixels between the two sections, 2 degrees allow a drift of about 0.56 pixel; a positive
    // error means the barrel is too steep.
    const double drift = middleAcross(kFar) - middleAcross(kNear);
    const double errorDegrees = std::atan2(-drift, kFar - kNear) * 180.0 / std::numbers::pi;
    EXPECT_LE(std::abs(errorDegrees), 2.0)
        << rowName(row) << ": the barrel's axis is " << errorDegrees << " degrees off " << 5 * row;
}

TEST_P(CannonPicture, GrabBoxHoldsTheMouthAndSomeBarrel)
{
    const pimo::GrabBox& box = pimo::kGrabBoxes[row];
    int barrelPixels = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // The grab box is in twips, so the pixel's centre is converted: pixel 0 is tested at
            // 7.5 twips.
            const bool inBox =
                box.contains((x + 0.5F) * kTwipsPerPixel, (y + 0.5F) * kTwipsPerPixel);
            if (inBox && isBarrelMetal(image.pixelColor(x, y))) {
                ++barrelPixels;
            }
        }
    }
    EXPECT_GE(barrelPixels, 6) << rowName(row) << ": the grab box holds too little of the barrel";

    const double left = box.xAbove / kTwipsPerPixel;
    const double right = box.xBelow / kTwipsPerPixel;
    const double top = box.yAbove / kTwipsPerPixel;
    const double bottom = box.yBelow / kTwipsPerPixel;
    // Each gap is 0 when the mouth lies between the two edges, otherwise the distance to the
    // nearer one. Gaps of 1 and 1 make 1.41 pixels and pass, 2 and 1 make 2.24 and fail.
    const double gapX = std::max({left - mouth.x, 0.0, mouth.x - right});
    const double gapY = std::max({top - mouth.y, 0.0, mouth.y - bottom});
    EXPECT_LE(std::hypot(gapX, gapY), 2.0)
        << rowName(row) << ": the launch point (" << mouth.x << ", " << mouth.y << ") is "
        << std::hypot(gapX, gapY) << " px away from the grab box";
}

// Range leaves out its end, so the rows run from 0 to 18, that is from 0 to 90 degrees.
INSTANTIATE_TEST_SUITE_P(AllPositions, CannonPicture, ::testing::Range(0, 19),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "row" + std::string(info.param < 10 ? "0" : "") +
                                    std::to_string(info.param);
                         });

}  // namespace
