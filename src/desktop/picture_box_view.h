#pragma once

#include <functional>

#include <QWidget>

#include "desktop/unit_mapping.h"
#include "desktop/viewport.h"
#include "desktop/windowless_painting.h"
#include "ui/picture_box.h"

namespace pimo::desktop {

// A picture box of the form: its border, background, picture and kept
// drawing, then whatever windowless controls its owner paints into it.
class PictureBoxView : public QWidget {
public:
    using Contents = std::function<void(QPainter&, WindowlessPainter&, const UnitMapping&)>;

    PictureBoxView(const PictureBox& box, WindowlessPainter& windowless, QWidget* parent,
                   Contents contents = {});

    // Places the box in its container, whose inside starts at `containerOrigin`,
    // and shows it as the core has it.
    void sync(const Viewport& viewport, QPoint containerOrigin = {});

    // Where the inside of the box starts, for the widgets it holds.
    [[nodiscard]] QPoint insideOrigin() const { return {border_, border_}; }
    [[nodiscard]] const PictureBox& box() const { return *box_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const PictureBox* box_;
    WindowlessPainter* windowless_;
    Contents contents_;
    double scale_ = 1;
    int border_ = 0;
};

}  // namespace pimo::desktop
