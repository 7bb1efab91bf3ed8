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

RunLengthImage::RunLengthImage(const QImage& image)
    : size_(image.size()), pixelRatio_(image.devicePixelRatio())
{
    if (image.isNull() || image.width() > std::numeric_limits<std::uint16_t>::max()) {
        size_ = {};
        return;
    }
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    rowStarts_.reserve(static_cast<std::size_t>(pixels.height()) + 1);
    for (int y = 0; y < pixels.height(); ++y) {
        rowStarts_.push_back(static_cast<std::uint32_t>(ends_.size()));
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            if (x == 0 || line[x] != colours_.back()) {
                colours_.push_back(line[x]);
                ends_.push_back(0);
            }
            ends_.back() = static_cast<std::uint16_t>(x + 1);
        }
    }
    rowStarts_.push_back(static_cast<std::uint32_t>(ends_.size()));
    colours_.shrink_to_fit();
    ends_.shrink_to_fit();
}

std::size_t RunLengthImage::bytes() const
{
    return colours_.capacity() * sizeof(QRgb) + ends_.capacity() * sizeof(std::uint16_t) +
           rowStarts_.capacity() * sizeof(std::uint32_t);
}

QImage RunLengthImage::unpacked(const QRect& rect) const
{
    QImage image(rect.size(), QImage::Format_RGB32);
    for (int row = 0; row < rect.height(); ++row) {
        const auto y = static_cast<std::size_t>(rect.top() + row);
        const auto first = ends_.begin() + rowStarts_[y];
        const auto last = ends_.begin() + rowStarts_[y + 1];
        auto run = std::upper_bound(first, last, static_cast<std::uint16_t>(rect.left()));
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(row));
        int x = rect.left();
        while (x <= rect.right()) {
            const int end = std::min<int>(*run, rect.right() + 1);
            out =
                std::fill_n(out, end - x, colours_[static_cast<std::size_t>(run - ends_.begin())]);
            x = end;
            ++run;
        }
    }
    image.setDevicePixelRatio(pixelRatio_);
    return image;
}

void RunLengthImage::draw(QPainter& painter, QPoint origin, const QRegion& area) const
{
    const QRect whole(QPoint(0, 0), size_);
    for (const QRect& logical : area) {
        // Device pixels of the picture under the area, rounded outwards.
        const QRect device = QRectF(QPointF(logical.topLeft() - origin) * pixelRatio_,
                                    QSizeF(logical.size()) * pixelRatio_)
                                 .toAlignedRect()
                                 .intersected(whole);
        for (int top = device.top(); top <= device.bottom(); top += kBandRows) {
            const QRect band(device.left(), top, device.width(),
                             std::min(kBandRows, device.bottom() + 1 - top));
            painter.drawImage(QPointF(origin) + QPointF(band.topLeft()) / pixelRatio_,
                              unpacked(band));
        }
    }
}

QImage RunLengthImage::toImage() const
{
    return isNull() ? QImage() : unpacked(QRect(QPoint(0, 0), size_));
}

}  // namespace pimo::desktop
