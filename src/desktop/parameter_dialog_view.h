#pragma once

#include <QWidget>

#include "desktop/picture_box_view.h"
#include "desktop/scroll_bar_binding.h"
#include "desktop/session.h"
#include "range/canon.h"

class QLabel;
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

// One parameter dialog: its picture as background, the slider, the value
// label, "OK", "Annuler" and the close box, each reporting its clicks.
class ParameterDialogView : public PictureBoxView {
    Q_OBJECT

public:
    ParameterDialogView(ParameterDialog& dialog, Session& session, WindowlessPainter& windowless,
                        QWidget* parent);

    [[nodiscard]] const ParameterDialog& dialog() const { return *dialog_; }

Q_SIGNALS:
    void okClicked();
    void cancelClicked();
    void closeBoxClicked();

protected:
    void syncChildren(const Viewport& viewport) override;

private:
    const ParameterDialog* dialog_;
    QScrollBar* slider_;
    QLabel* value_;
    QPushButton* ok_;
    QPushButton* cancel_;
    ClickArea* closeBox_;
    ScrollBarBinding sliderBinding_;
};

}  // namespace pimo::desktop
