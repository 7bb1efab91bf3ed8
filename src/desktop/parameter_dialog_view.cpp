// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/parameter_dialog_view.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

#include "desktop/font_stand_ins.h"
#include "desktop/windowless_painting.h"

namespace pimo::desktop {

namespace {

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

void syncLabel(QLabel& widget, const Label& label, const Viewport& viewport, QPoint origin)
{
    widget.setText(standInText(label.Caption, label.Font));
    widget.setFont(standInFont(label.Font, viewport.scale()));
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, qColor(label.ForeColor));
    widget.setPalette(palette);
    widget.setGeometry(
        viewport.deviceRect(label.Left, label.Top, label.Width + kLabelSlackTwips, label.Height)
            .translated(origin));
    widget.setVisible(label.Visible);
}

void syncCheckBox(QCheckBox& widget, const CheckBox& box, const Viewport& viewport, QPoint origin)
{
    widget.setText(QString::fromStdString(box.Caption));
    widget.setFont(standInFont(Font{}, viewport.scale()));
    const int indicator = static_cast<int>(13 * viewport.scale());
    const QString indicatorSize =
        QStringLiteral("QCheckBox::indicator { width: %1px; height: %1px; }").arg(indicator);
    // Set only when the scale changed: a new style sheet restyles the widget.
    if (widget.styleSheet() != indicatorSize) {
        widget.setStyleSheet(indicatorSize);
    }
    widget.setChecked(box.Value);
    widget.setGeometry(
        viewport.deviceRect(box.Left, box.Top, box.Width, box.Height).translated(origin));
    widget.setEnabled(box.Enabled);
    widget.setVisible(box.Visible);
}

}  // namespace

void ClickArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        Q_EMIT clicked();
    }
}

ParameterDialogView::ParameterDialogView(ParameterDialog& dialog, Session& session,
                                         WindowlessPainter& windowless, QWidget* parent)
    : PictureBoxView(dialog.box, windowless, parent),
      dialog_(&dialog),
      slider_(new QScrollBar(this)),
      value_(new QLabel(this)),
      ok_(new QPushButton(this)),
      cancel_(new QPushButton(this)),
      closeBox_(new ClickArea(this)),
      sliderBinding_(dialog.slider, *slider_, session)
{
    value_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (std::size_t preset = 0; preset < dialog.presets.size(); ++preset) {
        auto* button = new QPushButton(this);
        connect(button, &QPushButton::clicked, this,
                [this, preset] { Q_EMIT presetClicked(preset); });
        presets_.push_back(button);
    }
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
        auto* slider = new QScrollBar(this);
        air_.emplace(AirWidgets{new QCheckBox(this), new QLabel(this), slider,
                                new QPushButton(this),
                                ScrollBarBinding(dialog.air->slider, *slider, session)});
        air_->value->setAlignment(Qt::AlignLeft | Qt::AlignTop);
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

    syncLabel(*value_, dialog_->value, viewport, insideOrigin());

    syncButton(*ok_, dialog_->ok, viewport, insideOrigin());
    syncButton(*cancel_, dialog_->cancel, viewport, insideOrigin());
    for (std::size_t preset = 0; preset < presets_.size(); ++preset) {
        syncButton(*presets_[preset], dialog_->presets[preset], viewport, insideOrigin());
    }

    const Image& closeBox = dialog_->closeBox;
    closeBox_->setGeometry(
        viewport.deviceRect(closeBox.Left, closeBox.Top, closeBox.Width, closeBox.Height)
            .translated(insideOrigin()));
    closeBox_->setVisible(closeBox.Visible);

    if (air_) {
        const AirChoice& air = *dialog_->air;
        syncCheckBox(*air_->enabled, air.enabled, viewport, insideOrigin());
        syncLabel(*air_->value, air.value, viewport, insideOrigin());
        air_->sliderBinding.sync(viewport, insideOrigin());
        syncButton(*air_->preset, air.preset, viewport, insideOrigin());
    }
}

}  // namespace pimo::desktop
