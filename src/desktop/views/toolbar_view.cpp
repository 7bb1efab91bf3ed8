// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/views/toolbar_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QEvent>
#include <QHoverEvent>
#include <QIcon>
#include <QPainter>

#include "desktop/painting/bevel.h"

namespace pimo::desktop {

namespace {

// Shows the core's toolbar as Qt buttons on a bar that draws its own edges and separators. The
// constructor makes a widget for each push button, and sync then copies position, icon, tool tip
// and state from the core, so it must run after each change there. Clicks and pointer travel go
// the other way, as signals, and change nothing here by themselves. Core indexes count from 1,
// while the vectors behind them count from 0.
constexpr double kIconPixels = 32;

// Used both by sync and by prepareToolbarIcons, so that the icons prepared ahead have the size
// later asked for. At scale 1.25 the side is 40 pixels.
QSize shownIconSize(const Viewport& viewport)
{
    const int side = static_cast<int>(std::lround(kIconPixels * viewport.scale()));
    return {side, side};
}
constexpr double kSeparatorInsetPixels = 4;  // the separator's line stops short of the bar's edges

}  // namespace

void ToolbarButton::paintEvent(QPaintEvent* event)
{
    if (!isChecked()) {
        QToolButton::paintEvent(event);
        return;
    }
    // Pressed in: a sunken bevel on a darker face, the picture one step down and right.
    QPainter painter(this);
    const QPalette& colours = palette();
    // The button knows no viewport, so the scale is recovered from the icon size that sync set: 64
    // pixels give a bevel of 2, 40 pixels give 1, and it never falls below 1.
    const int bevel = std::max(1, static_cast<int>(std::lround(iconSize().width() / kIconPixels)));
    const QRect area = rect();
    painter.fillRect(area, colours.color(QPalette::Button).darker(110));
    drawBevel(painter, area, bevel, colours.color(QPalette::Shadow),
              colours.color(QPalette::Light));
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    const QRect picture(QPoint(0, 0), iconSize());
    // Centred, then moved by the bevel's width: in a 40 pixel square a 32 pixel icon starts at 4,
    // plus 1 for a bevel of 1.
    icon().paint(&painter,
                 picture.translated(area.center() - picture.center() + QPoint(bevel, bevel)),
                 Qt::AlignCenter, mode);
}

ToolbarView::ToolbarView(const Toolbar& toolbar, PictureLibrary& pictures, QWidget* parent)
    : QWidget(parent), toolbar_(&toolbar), pictures_(&pictures)
{
    setObjectName(QStringLiteral("Toolbar1"));
    setAutoFillBackground(true);
    // Hover events reach the bar from every child, enabled or not.
    setAttribute(Qt::WA_Hover);
    // Every toolbar button gets a slot, and those that are not push buttons keep a null one, so
    // index - 1 finds the right widget without a second numbering.
    buttons_.assign(toolbar.Buttons.size(), nullptr);
    icons_.assign(toolbar.Buttons.size(), ShownIcon{});
    for (std::size_t index = 1; index <= toolbar.Buttons.size(); ++index) {
        const Button& button = toolbar.button(index);
        if (button.Style != ButtonStyle::Push) {
            continue;
        }
        auto* widget = new ToolbarButton(this);
        widget->setObjectName(QString::fromStdString(button.Key));
        widget->setAutoRaise(true);
        // Without this Qt would ignore the setChecked call in sync, and no button could look
        // pressed.
        widget->setCheckable(true);
        widget->setFocusPolicy(Qt::NoFocus);
        widget->setToolButtonStyle(Qt::ToolButtonIconOnly);
        connect(widget, &QToolButton::clicked, this,
                [this, index] { Q_EMIT buttonClicked(index); });
        buttons_[index - 1] = widget;
    }
}

void ToolbarView::sync(const Viewport& viewport)
{
    // Kept for paintEvent, which needs the scale for the separators' inset and line width.
    viewport_ = viewport;
    const Toolbar& toolbar = *toolbar_;
    const double buttonTop = (toolbar.Height - toolbar.ButtonHeight) / 2;
    for (std::size_t index = 1; index <= buttons_.size(); ++index) {
        ToolbarButton* widget = buttons_[index - 1];
        if (widget == nullptr) {
            continue;
        }
        const Button& button = toolbar.button(index);
        widget->setGeometry(viewport.deviceRect(toolbar.buttonLeft(index), buttonTop,
                                                toolbar.buttonWidth(button), toolbar.ButtonHeight));
        // Set before showIcon, which reads it back; paintEvent also takes the bevel's width from
        // it.
        widget->setIconSize(shownIconSize(viewport));
        showIcon(index, widget->iconSize());
        widget->setToolTip(QString::fromStdString(button.ToolTipText));
        widget->setEnabled(button.Enabled);
        widget->setChecked(button.Value == 1);
        widget->setVisible(button.Visible);
    }
    pointer_.show(*this, *pictures_, toolbar.Pointer, viewport.scale());
    // The bar itself paints only its edges and separators; the buttons repaint themselves.
    std::vector<QRect> separatorGaps;
    // The gaps are gathered afresh and compared with the last ones, so a sync that moves, shows or
    // hides no separator does not repaint the bar.
    for (std::size_t index = 1; index <= toolbar.Buttons.size(); ++index) {
        const Button& button = toolbar.button(index);
        if (button.Style == ButtonStyle::Separator && button.Visible) {
            separatorGaps.push_back(viewport.deviceRect(
                toolbar.buttonLeft(index), 0, toolbar.buttonWidth(button), toolbar.Height));
        }
    }
    if (separatorGaps != separatorGaps_) {
        separatorGaps_ = std::move(separatorGaps);
        update();
    }
}

// Draws the normal and the greyed picture again only when the image number or the icon size has
// changed, since sync calls this for each push button every time. The index must be that of a push
// button: the widget is used without a null check.
void ToolbarView::showIcon(std::size_t index, QSize iconSize)
{
    const std::int16_t image = toolbar_->button(index).Image;
    ShownIcon& shown = icons_[index - 1];
    if (shown.image == image && shown.size == iconSize) {
        return;
    }
    shown = {image, iconSize};
    ToolbarButton* widget = buttons_[index - 1];
    const Picture picture{PictureSet::ToolbarIma, image};
    const qreal ratio = widget->devicePixelRatioF();
    QIcon icon;
    icon.addPixmap(pictures_->pixmap(picture, iconSize, ratio), QIcon::Normal);
    icon.addPixmap(pictures_->pixmap(picture, iconSize, ratio, PictureLook::Greyed),
                   QIcon::Disabled);
    widget->setIcon(icon);
}

bool ToolbarView::event(QEvent* event)
{
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverMove) {
        // Widgets laid into the bar, such as the legend, keep their own pointer.
        const QPoint position = static_cast<QHoverEvent*>(event)->position().toPoint();
        const QWidget* under = childAt(position);
        // Bare bar and toolbar buttons count as the bar's own ground; over any other child no
        // signal goes out.
        if (under == nullptr || qobject_cast<const ToolbarButton*>(under) != nullptr) {
            Q_EMIT pointerMoved();
        }
    }
    return QWidget::event(event);
}

void ToolbarView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QPalette& colours = palette();
    painter.setPen(colours.color(QPalette::Light));
    painter.drawLine(0, 0, width() - 1, 0);
    painter.setPen(colours.color(QPalette::Mid));
    painter.drawLine(0, height() - 1, width() - 1, height() - 1);

    const int inset = static_cast<int>(std::lround(kSeparatorInsetPixels * viewport_.scale()));
    const int lineWidth = std::max(1, static_cast<int>(std::lround(viewport_.scale())));
    for (const QRect& gap : separatorGaps_) {
        // The dark and light lines meet around the gap's centre. With a centre of 10 and a line
        // width of 2, the dark line covers 9 and 10 and the light one 11 and 12.
        const int x = gap.center().x() - lineWidth + 1;
        painter.fillRect(QRect(x, inset, lineWidth, height() - 2 * inset),
                         colours.color(QPalette::Mid));
        painter.fillRect(QRect(x + lineWidth, inset, lineWidth, height() - 2 * inset),
                         colours.color(QPalette::Light));
    }
}

void prepareToolbarIcons(PictureLibrary& pictures, const Toolbar& toolbar, const Viewport& viewport,
                         qreal pixelRatio)
{
    for (std::size_t index = 1; index <= toolbar.Buttons.size(); ++index) {
        const Button& button = toolbar.button(index);
        // Visible is not consulted, so the icons of hidden push buttons are prepared as well.
        if (button.Style == ButtonStyle::Push) {
            pictures.prepare({PictureSet::ToolbarIma, button.Image}, shownIconSize(viewport),
                             pixelRatio);
        }
    }
}

}  // namespace pimo::desktop
