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
