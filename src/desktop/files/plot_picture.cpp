// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/files/plot_picture.h"

#include <algorithm>

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "desktop/painting/unit_mapping.h"
#include "desktop/painting/viewport.h"

namespace pimo::desktop {

namespace {

QSizeF boxPixels(const PictureBox& box, double layoutScale)
{
    return QSizeF(box.Width, box.Height) / Viewport::kTwipsPerPixel * layoutScale;
}

}  // namespace

QSizeF PlotPicture::size(double layoutScale) const
{
    return boxPixels(canon_->Graphefond, layoutScale);
}

void PlotPicture::paint(QPainter& painter, double layoutScale) const
{
    const PictureBox& frame = canon_->Graphefond;
    const QSizeF framePixels = size(layoutScale);
    const UnitMapping frameMapping(frame, framePixels, layoutScale);
    windowless_->drawBackground(painter, frame, framePixels, layoutScale);
    frame.forEachChild([&](const Child& child) {
        if (isShown(child)) {
            std::visit(
                [&](const auto* control) { windowless_->draw(painter, frameMapping, *control); },
                child);
        }
    });

    const PictureBox& plot = canon_->graph;
    const QSizeF plotPixels = boxPixels(plot, layoutScale);
    painter.save();
    painter.translate(frameMapping.toPixels(plot.Left, plot.Top));
    painter.setClipRect(QRectF(QPointF(0, 0), plotPixels));
    windowless_->drawBackground(painter, plot, plotPixels, layoutScale);
    windowless_->drawKeptDrawing(painter, UnitMapping(plot, plotPixels, layoutScale), plot);
    painter.setClipping(false);
    painter.setPen(QPen(Qt::black, layoutScale));
    painter.drawRect(QRectF(QPointF(0, 0), plotPixels));
    painter.restore();
}

QImage PlotPicture::image(double layoutScale, qreal pixelRatio) const
{
    const QSizeF pixels = size(layoutScale);
    QImage image((pixels * pixelRatio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::white);
    QPainter painter(&image);
    paint(painter, layoutScale);
    return image;
}

QByteArray PlotPicture::svg(double layoutScale) const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    const QSize pixels = size(layoutScale).toSize();
    generator.setSize(pixels);
    generator.setViewBox(QRect(QPoint(0, 0), pixels));
    generator.setTitle(QStringLiteral("Pimo : graphes"));
    {
        QPainter painter(&generator);
        paint(painter, layoutScale);
    }
    return bytes;
}

QByteArray PlotPicture::png(double layoutScale) const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image(layoutScale, 1).save(&buffer, "PNG");
    return bytes;
}

QByteArray PlotPicture::pdf() const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Landscape);
    writer.setTitle(QStringLiteral("Pimo : graphes"));
    writer.setCreator(QStringLiteral("Pimo"));
    {
        QPainter painter(&writer);
        paintFitted(painter, QSizeF(writer.width(), writer.height()));
    }
    return bytes;
}

void PlotPicture::paintFitted(QPainter& painter, QSizeF page) const
{
    const QSizeF pixels = size(1);
    const double fit = std::min(page.width() / pixels.width(), page.height() / pixels.height());
    painter.save();
    painter.scale(fit, fit);
    paint(painter, 1);
    painter.restore();
}

}  // namespace pimo::desktop
