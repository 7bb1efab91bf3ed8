// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/parameter_dialog_view.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

#include "desktop/font_stand_ins.h"
#include "desktop/windowless_painting.h"

namespace pimo::desktop {

namespace {

// Brings one push button in line with the core's state on every sync. The layout rectangle is
// relative to the dialog's inside, so `origin` shifts it past the dialog's border. The font is the
// default one at the viewport's scale, so that the caption grows with the button.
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

}  // namespace

void ClickArea::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt keeps sending the mouse to the widget that was pressed, even once the pointer has left
    // it. Checking the position lets the user drag off the close box to call off the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        Q_EMIT clicked();
    }
}

// Builds the child widgets once, with no text or geometry; syncChildren() supplies both. The
// dialog's address is kept, so the dialog must stay in place as long as the view lives. The slider
// binding reads `dialog_` and `slider_`, which are declared before it and so are ready when it is
// built.
ParameterDialogView::ParameterDialogView(std::size_t index, Session& session,
                                         WindowlessPainter& windowless, QWidget* parent)
    : PictureBoxView(session.canon().dialogs.at(index).box, windowless, parent),
      dialog_(&session.canon().dialogs.at(index)),
      slider_(new QScrollBar(this)),
      value_(new QLabel(this)),
      ok_(new QPushButton(this)),
      cancel_(new QPushButton(this)),
      closeBox_(new ClickArea(this)),
      sliderBinding_(dialog_->slider, *slider_, session,
                     [index](ScrollAction action, std::int16_t value) -> Event {
                         return DialogSlider{index, action, value};
                     })
{
    const ParameterDialog& dialog = *dialog_;
    value_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (std::size_t preset = 0; preset < dialog.presets.size(); ++preset) {
        auto* button = new QPushButton(this);
        // The preset's number is captured by value, so each button goes on reporting its own
        // position after the loop has ended.
        connect(button, &QPushButton::clicked, this,
                [this, preset] { Q_EMIT presetClicked(preset); });
        presets_.push_back(button);
    }
    for (QPushButton* button : {ok_, cancel_}) {
        // Without focus, a click on a button leaves the keyboard with the widget that had it.
        button->setFocusPolicy(Qt::NoFocus);
    }
    for (QPushButton* button : presets_) {
        button->setFocusPolicy(Qt::NoFocus);
    }
    connect(ok_, &QPushButton::clicked, this, &ParameterDialogView::okClicked);
    connect(cancel_, &QPushButton::clicked, this, &ParameterDialogView::cancelClicked);
    connect(closeBox_, &ClickArea::clicked, this, &ParameterDialogView::closeBoxClicked);
}

void ParameterDialogView::syncChildren(const Viewport& viewport)
{
    sliderBinding_.sync(viewport, insideOrigin());

    const Label& value = dialog_->value;
    value_->setText(standInText(value.Caption, value.Font));
    value_->setFont(standInFont(value.Font, viewport.scale()));
    // Changes a copy of the label's own palette, so that the other colour roles stay as they are.
    QPalette palette = value_->palette();
    palette.setColor(QPalette::WindowText, qColor(value.ForeColor));
    value_->setPalette(palette);
    value_->setGeometry(
        viewport.deviceRect(value.Left, value.Top, value.Width + kLabelSlackTwips, value.Height)
            .translated(insideOrigin()));
    value_->setVisible(value.Visible);

    syncButton(*ok_, dialog_->ok, viewport, insideOrigin());
    syncButton(*cancel_, dialog_->cancel, viewport, insideOrigin());
    // Goes by the buttons made in the constructor: the dialog must still hold at least as many
    // presets as it had then.
    for (std::size_t preset = 0; preset < presets_.size(); ++preset) {
        syncButton(*presets_[preset], dialog_->presets[preset], viewport, insideOrigin());
    }

    const Image& closeBox = dialog_->closeBox;
    // Only place and visibility are synced, as the box itself is part of the dialog's picture.
    closeBox_->setGeometry(
        viewport.deviceRect(closeBox.Left, closeBox.Top, closeBox.Width, closeBox.Height)
            .translated(insideOrigin()));
    closeBox_->setVisible(closeBox.Visible);
}

}  // namespace pimo::desktop
