// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/painting/run_length_image.h"

#include <algorithm>
#include <limits>

#include <QPainter>

namespace pimo::desktop {

namespace {

// Rows are unpacked this many at a time, so that a whole repaint needs no
// second copy of the picture.
constexpr int kBandRows = 32;

}  // namespace

// Encodes each row on its own, so that a row can be unpacked without reading the rows above it. A
// row A A A B B C gives the ends 3, 5, 6, and a next row of six A adds 6, which makes the row
// starts 0, 3, 4.
RunLengthImage::RunLengthImage(const QImage& image)
    : size_(image.size()), pixelRatio_(image.devicePixelRatio())
{
    // An end equals the width in a row's last run, so the width itself must fit the 16 bits of an
    // end. A wider image, like a null one, leaves the size empty and isNull() true.
    if (image.isNull() || image.width() > std::numeric_limits<std::uint16_t>::max()) {
        size_ = {};
        return;
    }
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    rowStarts_.reserve(static_cast<std::size_t>(pixels.height()) + 1);
    for (int y = 0; y < pixels.height(); ++y) {
        rowStarts_.push_back(static_cast<std::uint32_t>(ends_.size()));
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        const int width = pixels.width();
        for (int x = 0; x < width;) {
            const QRgb colour = line[x];
            int end = x + 1;
            // A run stops at the row's edge even if the next row begins with its colour. unpack()
            // relies on each row's last end being the width.
            while (end < width && line[end] == colour) {
                ++end;
            }
            colours_.push_back(colour);
            ends_.push_back(static_cast<std::uint16_t>(end));
            x = end;
        }
    }
    // The closing entry lets unpack() read rowStarts_[y + 1] for the last row too.
    rowStarts_.push_back(static_cast<std::uint32_t>(ends_.size()));
    colours_.shrink_to_fit();
    ends_.shrink_to_fit();
}

std::size_t RunLengthImage::bytes() const
{
    return colours_.capacity() * sizeof(QRgb) + ends_.capacity() * sizeof(std::uint16_t) +
           rowStarts_.capacity() * sizeof(std::uint32_t);
}

// `rect` must lie inside the picture, and `into` must hold 32-bit pixels and be at least as large
// as `rect`. Pixels of `into` beyond that size keep what they had.
void RunLengthImage::unpack(const QRect& rect, QImage& into) const
{
    for (int row = 0; row < rect.height(); ++row) {
        const auto y = static_cast<std::size_t>(rect.top() + row);
        const auto first = ends_.begin() + rowStarts_[y];
        const auto last = ends_.begin() + rowStarts_[y + 1];
        // The first end greater than the left column belongs to the run that holds it: with the
        // ends 3, 5, 6 and left 3 this is the run ending at 5, since the one ending at 3 covers
        // only columns 0 to 2.
        auto run = std::upper_bound(first, last, static_cast<std::uint16_t>(rect.left()));
        auto* out = reinterpret_cast<QRgb*>(into.scanLine(row));
        int x = rect.left();
        while (x <= rect.right()) {
            const int end = std::min<int>(*run, rect.right() + 1);
            out =
                std::fill_n(out, end - x, colours_[static_cast<std::size_t>(run - ends_.begin())]);
            x = end;
            ++run;
        }
    }
}

void RunLengthImage::draw(QPainter& painter, QPoint origin, const QRegion& area) const
{
    const QRect whole(QPoint(0, 0), size_);
    // One band's memory for the whole paint: fresh pages for every band would
    // cost more than unpacking them.
    QImage band;
    for (const QRect& logical : area) {
        // Device pixels of the picture under the area, rounded outwards.
        const QRect device = QRectF(QPointF(logical.topLeft() - origin) * pixelRatio_,
                                    QSizeF(logical.size()) * pixelRatio_)
                                 .toAlignedRect()
                                 .intersected(whole);
        for (int top = device.top(); top <= device.bottom(); top += kBandRows) {
            const QRect rows(device.left(), top, device.width(),
                             std::min(kBandRows, device.bottom() + 1 - top));
            // The band only ever grows, so a narrower area reuses it and leaves old pixels at its
            // right. The source rectangle given to drawImage() keeps those off the screen.
            if (band.width() < rows.width() || band.height() < rows.height()) {
                band =
                    QImage(std::max(band.width(), rows.width()), kBandRows, QImage::Format_RGB32);
                // A new QImage has ratio 1, at which the band would be drawn too large on a dense
                // screen.
                band.setDevicePixelRatio(pixelRatio_);
            }
            unpack(rows, band);
            painter.drawImage(QPointF(origin) + QPointF(rows.topLeft()) / pixelRatio_, band,
                              QRectF(QPointF(0, 0), QSizeF(rows.size())));
        }
    }
}

QImage RunLengthImage::toImage() const
{
    if (isNull()) {
        return {};
    }
    QImage image(size_, QImage::Format_RGB32);
    unpack(image.rect(), image);
    image.setDevicePixelRatio(pixelRatio_);
    return image;
}

}  // namespace pimo::desktop
