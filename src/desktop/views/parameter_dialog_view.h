// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include <QLabel>
#include <QWidget>

#include "desktop/views/picture_box_view.h"
#include "desktop/views/scroll_bar_binding.h"
#include "desktop/views/session.h"
#include "range/canon.h"

class QCheckBox;
class QPushButton;
class QScrollBar;

namespace pimo::desktop {

// A pictureless image that only takes clicks, laid over a close box painted in a picture.
class ClickArea : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The value label of a dialog. While the pupil types a value into it, it
// looks like a field to type in: white, sunken, with a caret after the text.
class ValueField : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    // While a value is typed, the field is `width` pixels wide at the layout's
    // `scale`; none when the label shows the slider's value.
    void showField(std::optional<int> width, double scale);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<int> field_;
    double scale_ = 1;
};

// One parameter dialog: its picture as background, the slider and its
// limits, the value label, "OK", "Annuler", the close box and the preset
// buttons, each reporting its clicks.
class ParameterDialogView : public PictureBoxView {
    Q_OBJECT

public:
    // The view of the dialog at `index` in the core's dialogs.
    ParameterDialogView(std::size_t index, Session& session, WindowlessPainter& windowless,
                        QWidget* parent);

    [[nodiscard]] const ParameterDialog& dialog() const { return *dialog_; }

Q_SIGNALS:
    void okClicked();
    void cancelClicked();
    void closeBoxClicked();
    void presetClicked(std::size_t preset);
    void airCheckBoxClicked();
    void airPresetClicked();

protected:
    void syncChildren(const Viewport& viewport) override;

private:
    const ParameterDialog* dialog_;
    QScrollBar* slider_;
    ValueField* value_;
    QLabel* minimum_;
    QLabel* maximum_;
    QPushButton* ok_;
    QPushButton* cancel_;
    ClickArea* closeBox_;
    std::vector<QPushButton*> presets_;
    ScrollBarBinding sliderBinding_;

    // The air choice's widgets, where the dialog has one.
    struct AirWidgets {
        QCheckBox* enabled;
        QLabel* value;
        QScrollBar* slider;
        QLabel* minimum;
        QLabel* maximum;
        QPushButton* preset;
        ScrollBarBinding sliderBinding;
    };
    std::optional<AirWidgets> air_;
};

}  // namespace pimo::desktop
