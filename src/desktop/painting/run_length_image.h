// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include <QImage>
#include <QRegion>

class QPainter;

namespace pimo::desktop {

// An opaque picture kept as runs of one colour along each row, exactly the
// pixels it was made from. The landscape is made of flat fills and gradients
// that change slowly across a row: at 4K it takes a tenth of its image, and
// a small area is unpacked and copied about as fast as from the image.
class RunLengthImage {
public:
    RunLengthImage() = default;
    explicit RunLengthImage(const QImage& image);

    [[nodiscard]] bool isNull() const { return size_.isEmpty(); }
    [[nodiscard]] QSize size() const { return size_; }
    [[nodiscard]] qreal devicePixelRatio() const { return pixelRatio_; }
    void setDevicePixelRatio(qreal ratio) { pixelRatio_ = ratio; }
    // Memory its runs take.
    [[nodiscard]] std::size_t bytes() const;

    // Paints the picture's pixels that fall in `area` with its top-left corner
    // at `origin` (in the painter's logical pixels).
    void draw(QPainter& painter, QPoint origin, const QRegion& area) const;
    // The whole picture unpacked.
    [[nodiscard]] QImage toImage() const;

private:
    // Unpacks the device pixels in `rect` into the top-left corner of `into`.
    void unpack(const QRect& rect, QImage& into) const;

    QSize size_;
    qreal pixelRatio_ = 1;
    std::vector<QRgb> colours_;
    std::vector<std::uint16_t> ends_;       // each run's end column, past its last pixel
    std::vector<std::uint32_t> rowStarts_;  // each row's first run, and the end of the last row
};

}  // namespace pimo::desktop
