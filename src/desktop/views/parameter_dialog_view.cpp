// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/views/parameter_dialog_view.h"

#include <algorithm>
#include <cmath>

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include "desktop/painting/bevel.h"
#include "desktop/painting/font_stand_ins.h"
#include "desktop/painting/windowless_painting.h"

namespace pimo::desktop {

namespace {

// Shows one of the core's parameter dialogs as Qt widgets and sends what the user does back as
// signals or slider events. The constructor makes the widgets once, with a second group only if
// the dialog has an air choice; syncChildren then copies captions, places and states from the
// core, shifting each widget by the box's inside origin. The widgets decide nothing themselves.
// The value's label doubles as a typing field, for which ValueField paints the frame and caret.
void syncButton(QPushButton& widget, const CommandButton& button, const Viewport& viewport,
                QPoint origin)
{
    widget.setText(QString::fromStdString(button.Caption));
    widget.setFont(standInFont(Font{}, viewport.scale()));
    widget.setGeometry(viewport.deviceRect(button.Left, button.Top, button.Width, button.Height)
                           .translated(origin));
    widget.setEnabled(button.Enabled);
    widget.setVisible(button.Visible);
}

// A label of the dialog's, in its font and colour, where the core has it. The
// slack for the stand-in's rounding goes on the side away from its alignment,
// so that its text stays where the core has it.
void syncLabel(QLabel& widget, const Label& label, const Viewport& viewport, QPoint origin)
{
    widget.setText(standInText(label.Caption, label.Font));
    widget.setFont(standInFont(label.Font, viewport.scale()));
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, qColor(label.ForeColor));
    widget.setPalette(palette);
    widget.setAlignment(qtAlignment(label.Alignment) | Qt::AlignTop);
    const double before = label.Alignment == Alignment::Left ? 0 : kLabelSlackTwips;
    const double after = label.Alignment == Alignment::Right ? 0 : kLabelSlackTwips;
    widget.setGeometry(
        viewport
            .deviceRect(label.Left - before, label.Top, label.Width + before + after, label.Height)
            .translated(origin));
    widget.setVisible(label.Visible);
}

void syncCheckBox(QCheckBox& widget, const CheckBox& box, const Viewport& viewport, QPoint origin)
{
    widget.setText(QString::fromStdString(box.Caption));
    widget.setFont(standInFont(Font{}, viewport.scale()));
    // The cast drops the fraction: at scale 1.5 the indicator is 19 pixels, from 19.5.
    const int indicator = static_cast<int>(13 * viewport.scale());
    const QString indicatorSize =
        QStringLiteral("QCheckBox::indicator { width: %1px; height: %1px; }").arg(indicator);
    // Set only when the scale changed: a new style sheet restyles the widget.
    if (widget.styleSheet() != indicatorSize) {
        widget.setStyleSheet(indicatorSize);
    }
    // A click has already toggled the widget, so this puts the core's value back. setChecked does
    // not emit clicked, so a sync sends no event to the session.
    widget.setChecked(box.Value);
    widget.setGeometry(
        viewport.deviceRect(box.Left, box.Top, box.Width, box.Height).translated(origin));
    widget.setEnabled(box.Enabled);
    widget.setVisible(box.Visible);
}
// The field's frame and caret, in pixels of the layout.
constexpr double kFieldPadding = 2;
constexpr double kCaretWidth = 1;

}  // namespace

void ValueField::showField(std::optional<int> width, double scale)
{
    // Two empty widths compare equal, so syncing a label that is not being typed in causes no new
    // layout or repaint unless the scale changes.
    if (width == field_ && scale == scale_) {
        return;
    }
    field_ = width;
    scale_ = scale;
    // At scale 1.5 the pad is 3 pixels, giving margins of 6 on the left, 3 above and below, and
    // none on the right. Without a field all are 0.
    const int pad = width ? static_cast<int>(std::lround(kFieldPadding * scale)) : 0;
    setContentsMargins(2 * pad, pad, 0, pad);
    update();
}

void ValueField::paintEvent(QPaintEvent* event)
{
    if (field_) {
        // At small scales the rounding can give 0, as at 0.4, so the line and the caret are kept
        // at least one pixel wide.
        const int line = std::max(1, static_cast<int>(std::lround(scale_)));
        const int textWidth = fontMetrics().horizontalAdvance(text());
        const int caretWidth = std::max(1, static_cast<int>(std::lround(kCaretWidth * scale_)));
        const QMargins margins = contentsMargins();
        // The field grows with long text. With a left margin of 4, a field of 60, a text of 40 and
        // line and caret of 1 each, the room is 8 + 60 = 68; a text of 70 makes it 8 + 72 = 80.
        // The widget's own width is the limit.
        const int room = 2 * margins.left() + std::max(*field_, textWidth + caretWidth + line);
        const QRect field(0, 0, std::min(width(), room), height());
        // This painter must be gone before QLabel paints, since a widget takes one active painter
        // at a time; the block's end sees to that.
        QPainter painter(this);
        painter.fillRect(field, qColor(colors::kWindow));
        drawBevel(painter, field, line, palette().color(QPalette::Mid),
                  palette().color(QPalette::Light));
        // The caret stands one line width after the text, within the margins above and below.
        painter.fillRect(QRect(margins.left() + textWidth + line, margins.top(), caretWidth,
                               field.height() - margins.top() - margins.bottom()),
                         palette().color(QPalette::WindowText));
    }
    // The text comes last, or the field's fill would cover it.
    QLabel::paintEvent(event);
}

void ClickArea::mouseReleaseEvent(QMouseEvent* event)
{
    // A press that is dragged off the area and released outside gives no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        Q_EMIT clicked();
    }
}

// The slider's binding reads both dialog_ and slider_, so the class must declare them before it:
// members are initialised in the order of their declaration.
ParameterDialogView::ParameterDialogView(std::size_t index, Session& session,
                                         WindowlessPainter& windowless, QWidget* parent)
    : PictureBoxView(session.canon().dialogs.at(index).box, windowless, parent),
      dialog_(&session.canon().dialogs.at(index)),
      slider_(new QScrollBar(this)),
      value_(new ValueField(this)),
      minimum_(new QLabel(this)),
      maximum_(new QLabel(this)),
      ok_(new QPushButton(this)),
      cancel_(new QPushButton(this)),
      closeBox_(new ClickArea(this)),
      sliderBinding_(dialog_->slider, *slider_, session,
                     [index](ScrollAction action, std::int16_t value) -> Event {
                         return DialogSlider{index, action, value};
                     })
{
    const ParameterDialog& dialog = *dialog_;
    minimum_->setObjectName(QStringLiteral("minimum"));
    maximum_->setObjectName(QStringLiteral("maximum"));
    // One button is made for each preset the dialog has now. syncChildren uses the same indices in
    // the core's list, so that list must not shrink later.
    for (std::size_t preset = 0; preset < dialog.presets.size(); ++preset) {
        auto* button = new QPushButton(this);
        connect(button, &QPushButton::clicked, this,
                [this, preset] { Q_EMIT presetClicked(preset); });
        presets_.push_back(button);
    }
    // Without focus, the buttons cannot keep keys such as Space for themselves, and a click leaves
    // the focus where it was.
    for (QPushButton* button : {ok_, cancel_}) {
        button->setFocusPolicy(Qt::NoFocus);
    }
    for (QPushButton* button : presets_) {
        button->setFocusPolicy(Qt::NoFocus);
    }
    connect(ok_, &QPushButton::clicked, this, &ParameterDialogView::okClicked);
    connect(cancel_, &QPushButton::clicked, this, &ParameterDialogView::cancelClicked);
    connect(closeBox_, &ClickArea::clicked, this, &ParameterDialogView::closeBoxClicked);
    if (dialog.air) {
        // Made ahead of the group because both the group and its binding need the same scroll bar.
        auto* slider = new QScrollBar(this);
        air_.emplace(
            AirWidgets{new QCheckBox(this), new QLabel(this), slider, new QLabel(this),
                       new QLabel(this), new QPushButton(this),
                       ScrollBarBinding(dialog.air->slider, *slider, session,
                                        [index](ScrollAction action, std::int16_t value) -> Event {
                                            // The last field is set only here, which tells this
                                            // slider's events from those of the dialog's main
                                            // slider with the same index.
                                            return DialogSlider{index, action, value, true};
                                        })});
        air_->enabled->setFocusPolicy(Qt::NoFocus);
        air_->preset->setFocusPolicy(Qt::NoFocus);
        // The core decides the box's state: a click only asks it to change.
        connect(air_->enabled, &QCheckBox::clicked, this, &ParameterDialogView::airCheckBoxClicked);
        connect(air_->preset, &QPushButton::clicked, this, &ParameterDialogView::airPresetClicked);
    }
}

void ParameterDialogView::syncChildren(const Viewport& viewport)
{
    sliderBinding_.sync(viewport, insideOrigin());

    const Label& value = dialog_->value;
    syncLabel(*value_, value, viewport, insideOrigin());
    // The field spans the room the core gives a typed value, and a little more
    // above and below the text, which stays where the label has it.
    if (dialog_->typing) {
        const int pad = static_cast<int>(std::lround(kFieldPadding * viewport.scale()));
        // The padding is added to the geometry that syncLabel has just set afresh, so it does not
        // build up from one sync to the next. At scale 1.5 the label gains 3 pixels above and 3
        // below.
        value_->setGeometry(value_->geometry().adjusted(0, -pad, 0, pad));
        // The width is the core's own, without the slack that syncLabel adds to the widget.
        value_->showField(static_cast<int>(std::lround(viewport.pixels(value.Width))),
                          viewport.scale());
    } else {
        // Takes the frame, caret and margins away once typing ends.
        value_->showField(std::nullopt, viewport.scale());
    }
    syncLabel(*minimum_, dialog_->minimum, viewport, insideOrigin());
    syncLabel(*maximum_, dialog_->maximum, viewport, insideOrigin());

    syncButton(*ok_, dialog_->ok, viewport, insideOrigin());
    syncButton(*cancel_, dialog_->cancel, viewport, insideOrigin());
    for (std::size_t preset = 0; preset < presets_.size(); ++preset) {
        syncButton(*presets_[preset], dialog_->presets[preset], viewport, insideOrigin());
    }

    const Image& closeBox = dialog_->closeBox;
    // The click area covers exactly the rectangle of the core's close image and is hidden along
    // with it.
    closeBox_->setGeometry(
        viewport.deviceRect(closeBox.Left, closeBox.Top, closeBox.Width, closeBox.Height)
            .translated(insideOrigin()));
    closeBox_->setVisible(closeBox.Visible);

    // The group exists only if the dialog had an air choice at construction, and the core's choice
    // must still be there when it is read here.
    if (air_) {
        const AirChoice& air = *dialog_->air;
        syncCheckBox(*air_->enabled, air.enabled, viewport, insideOrigin());
        syncLabel(*air_->value, air.value, viewport, insideOrigin());
        air_->sliderBinding.sync(viewport, insideOrigin());
        syncLabel(*air_->minimum, air.minimum, viewport, insideOrigin());
        syncLabel(*air_->maximum, air.maximum, viewport, insideOrigin());
        syncButton(*air_->preset, air.preset, viewport, insideOrigin());
    }
}

}  // namespace pimo::desktop
