// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/views/status_bar_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QMouseEvent>
#include <QPainter>

#include "desktop/painting/bevel.h"
#include "desktop/painting/font_stand_ins.h"
#include "desktop/painting/windowless_painting.h"
#include "desktop/platform/program_identity.h"

namespace pimo::desktop {

namespace {

// Shows the status bar as a row of child widgets, one per panel, and reports which panel was
// clicked. StatusBarView makes the widgets once, from the panels the bar has at construction; its
// sync then places each one in device pixels and hands on the scale, and the panel's own sync
// decides whether to repaint. Both classes read the same StatusBar through a pointer, so it must
// outlive them, and a change in it shows only after the next sync. A left click leaves a panel as
// clicked and leaves the bar as panelClicked with the panel's index.
constexpr double kPanelTop = 2;      // panels stand two pixels below the bar's top edge
constexpr double kPanelSpacing = 2;  // and two pixels apart
// Counted from 1, like the indexes StatusBarView gives its panels.
constexpr std::size_t kHelpPanel = 1;

// The help panel adds the program's version to its tool tip, where a teacher
// finds it without a command line.
QString toolTipOf(const Panel& panel, std::size_t index)
{
    const QString toolTip = QString::fromStdString(panel.ToolTipText);
    if (index == kHelpPanel) {
        return toolTip + QStringLiteral(" — Pimo ") + programVersion();
    }
    return toolTip;
}

// Swapping the two colours turns the raised edge into a sunken one; any other bevel value draws
// nothing.
void drawPanelBevel(QPainter& painter, QRect area, Bevel bevel, int width, const QPalette& palette)
{
    const QColor light = palette.color(QPalette::Light);
    const QColor dark = palette.color(QPalette::Mid);
    if (bevel == Bevel::Raised) {
        drawBevel(painter, area, width, light, dark);
    } else if (bevel == Bevel::Inset) {
        drawBevel(painter, area, width, dark, light);
    }
}

}  // namespace

PanelView::PanelView(const StatusBar& bar, std::size_t index, PictureLibrary& pictures,
                     QWidget* parent)
    : QWidget(parent), bar_(&bar), index_(index), pictures_(&pictures)
{
    setObjectName(QStringLiteral("Panel%1").arg(index));
}

// The record holds the values paintEvent draws from, and a repaint is asked for only when it
// differs from the last one. A new value used in paintEvent must be added here too, or its change
// would not show.
void PanelView::sync(double scale)
{
    scale_ = scale;
    setToolTip(toolTipOf(panel(), index_));
    const Panel& shown = panel();
    PaintRecord record;
    record.add(shown.Text);
    record.add(shown.Picture);
    record.add(shown.Bevel);
    record.add(bar_->Font);
    record.add(scale);
    if (record != shown_) {
        shown_ = std::move(record);
        update();
    }
}

QString PanelView::text() const
{
    return QString::fromStdString(panel().Text);
}

void PanelView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const Panel& shown = panel();
    // The gap to the next panel is cut from this widget's right side: at scale 1.5 it is 3 pixels,
    // which neither the bevel nor the clipped content enters.
    const int spacing = static_cast<int>(std::lround(kPanelSpacing * scale_));
    const QRect area = rect().adjusted(0, 0, -spacing, 0);
    drawPanelBevel(painter, area, shown.Bevel, std::max(1, static_cast<int>(std::lround(scale_))),
                   palette());
    painter.setClipRect(area);

    double x = kPanelContentInset * scale_;
    if (!shown.Picture.empty()) {
        const PixelSize design = pictureSize(shown.Picture);
        const QSizeF size = QSizeF(design.width, design.height) * scale_;
        // The corner is rounded to whole pixels, but x advances by the unrounded width, so the
        // text's place carries no rounding error.
        const QPointF corner(std::round(x), std::round((area.height() - size.height()) / 2));
        painter.drawPixmap(corner, pictures_->pixmap(shown.Picture, size, devicePixelRatioF()));
        x += (design.width + kPanelPictureGap) * scale_;
    }
    // Laid out at scale 1, where the core measured it, then scaled as a whole.
    painter.translate(x, area.height() / 2.0);
    painter.scale(scale_, scale_);
    const QFont font = standInFont(bar_->Font);
    painter.setFont(font);
    painter.setPen(qColor(colors::kBlack));
    const QFontMetricsF metrics(font);
    // Centres the text on the origin, now the middle of the panel's height: with an ascent of 11
    // and a descent of 3 the baseline lies 4 below it, and the text spans from -7 to 7.
    painter.drawText(QPointF(0, (metrics.ascent() - metrics.descent()) / 2),
                     standInText(shown.Text, bar_->Font));
}

void PanelView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        Q_EMIT clicked();
    }
}

StatusBarView::StatusBarView(const StatusBar& bar, PictureLibrary& pictures, QWidget* parent)
    : QWidget(parent), bar_(&bar)
{
    setObjectName(QStringLiteral("StatusBar1"));
    setAutoFillBackground(true);
    for (std::size_t index = 1; index <= bar.Panels.size(); ++index) {
        auto* panel = new PanelView(bar, index, pictures, this);
        // The index is captured by value because the connection outlives the loop.
        connect(panel, &PanelView::clicked, this, [this, index] { Q_EMIT panelClicked(index); });
        panels_.push_back(panel);
    }
}

void StatusBarView::sync(const Viewport& viewport)
{
    // Brought to twips like the core's measures; taking it off the height as well keeps the
    // panels' lower edge on the bar's.
    const double top = kPanelTop * Viewport::kTwipsPerPixel;
    for (std::size_t index = 1; index <= panels_.size(); ++index) {
        const Panel& panel = bar_->panel(index);
        PanelView* widget = panels_[index - 1];
        widget->setGeometry(
            viewport.deviceRect(bar_->panelLeft(index), top, panel.Width, bar_->Height - top));
        widget->setVisible(panel.Visible);
        widget->sync(viewport.scale());
    }
}

}  // namespace pimo::desktop
