#pragma once

#include <QSizeF>

#include "desktop/paint_record.h"
#include "desktop/windowless_painting.h"
#include "range/canon.h"

class QPainter;

namespace pimo::desktop {

// Paints the scene `Fond`: the landscape, then its visible windowless controls
// back to front. It needs no window, so it can paint into an image as well.
class ScenePainter {
public:
    explicit ScenePainter(PictureLibrary& pictures) : windowless_(pictures) {}

    void paint(QPainter& painter, const Canon& canon, QSizeF targetSize);
    // At a new size, starts drawing the landscape and the images shown for a
    // paint at that size, on other threads.
    void prepare(const Canon& canon, QSizeF targetSize, qreal pixelRatio);

private:
    WindowlessPainter windowless_;
    QSizeF preparedSize_;
    qreal preparedRatio_ = 0;
};

// What `ScenePainter::paint` shows of `canon`, to tell whether a repaint would change anything.
[[nodiscard]] PaintRecord sceneRecord(const Canon& canon);

// Pixels of a layout pixel when `Fond` is shown `widthPixels` wide.
[[nodiscard]] double sceneLayoutScale(const Canon& canon, double widthPixels);

}  // namespace pimo::desktop
