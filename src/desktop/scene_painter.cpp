#include "desktop/scene_painter.h"

#include <variant>

#include <QPainter>

#include "desktop/viewport.h"

namespace pimo::desktop {

double sceneLayoutScale(const Canon& canon, double widthPixels)
{
    const double designWidth = canon.Fond.Width / Viewport::kTwipsPerPixel;
    return designWidth > 0 ? widthPixels / designWidth : 1.0;
}

PaintRecord sceneRecord(const Canon& canon)
{
    PaintRecord record;
    record.add(canon.Fond);
    canon.Fond.forEachChild([&record](const Child& child) {
        if (isShown(child)) {
            record.add(child);
        }
    });
    return record;
}

void ScenePainter::prepare(const Canon& canon, QSizeF targetSize, qreal pixelRatio)
{
    if (targetSize == preparedSize_ && pixelRatio == preparedRatio_) {
        return;
    }
    preparedSize_ = targetSize;
    preparedRatio_ = pixelRatio;
    const double layoutScale = sceneLayoutScale(canon, targetSize.width());
    windowless_.prepareBackground(canon.Fond, layoutScale, pixelRatio);
    const UnitMapping mapping(canon.Fond, targetSize, layoutScale);
    canon.Fond.forEachChild([&](const Child& child) {
        if (const auto* image = std::get_if<Image*>(&child); image != nullptr && (*image)->Visible) {
            windowless_.prepare(mapping, **image, pixelRatio);
        }
    });
}

void ScenePainter::paint(QPainter& painter, const Canon& canon, QSizeF targetSize)
{
    const double layoutScale = sceneLayoutScale(canon, targetSize.width());
    windowless_.drawBackground(painter, canon.Fond, targetSize, layoutScale);
    const UnitMapping mapping(canon.Fond, targetSize, layoutScale);
    windowless_.drawKeptDrawing(painter, mapping, canon.Fond);
    canon.Fond.forEachChild([&](const Child& child) {
        if (isShown(child)) {
            std::visit([&](const auto* control) { windowless_.draw(painter, mapping, *control); },
                       child);
        }
    });
}

}  // namespace pimo::desktop
