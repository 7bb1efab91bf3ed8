#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "ui/color.h"
#include "ui/font.h"
#include "ui/mouse_pointer.h"
#include "ui/picture.h"
#include "ui/ports.h"
#include "ui/windowless.h"

namespace pimo {

// What a picture box keeps of the lines and texts drawn into it.
struct DrawnLine {
    float x1, y1, x2, y2;
    Color color;
};
struct PrintedText {
    float x, y;
    std::string text;
    Font font;
    Color color;
};
using DrawOperation = std::variant<DrawnLine, PrintedText>;

enum class BorderStyle : std::uint8_t { None, FixedSingle };

// A picture box: a picture, a user scale for its contents, the windowless
// controls it holds (ranked by `ZOrder`) and its kept drawing.
class PictureBox {
public:
    pimo::Picture Picture;
    float Left = 0;  // in the container's units
    float Top = 0;
    float Width = 0;
    float Height = 0;
    bool Visible = true;
    pimo::BorderStyle BorderStyle = pimo::BorderStyle::FixedSingle;
    Color BackColor = colors::kButtonFace;
    Color ForeColor = colors::kBlack;
    pimo::Font Font;
    PointerShape Pointer;

    // The user scale: the top-left corner is (ScaleLeft, ScaleTop); a negative
    // ScaleHeight makes the second coordinate grow upward.
    float ScaleLeft = 0;
    float ScaleTop = 0;
    float ScaleWidth = 0;
    float ScaleHeight = 0;

    float CurrentX = 0;
    float CurrentY = 0;

    // Sets the scale from the top-left corner (x1, y1) and the bottom-right corner (x2, y2).
    void Scale(float x1, float y1, float x2, float y2);

    // Draws a line into the kept drawing; the drawing position moves to its end.
    void DrawLine(float x1, float y1, float x2, float y2, Color color);
    // Prints a text with its top-left corner at the drawing position, then moves
    // the position to the start of the next line.
    void Print(std::string text, const TextMetrics& metrics, float unitsPerPixelY);
    // Clears the kept drawing and brings the drawing position home.
    void Cls();

    [[nodiscard]] const std::vector<DrawOperation>& drawing() const { return drawing_; }

    // Z-order of the windowless controls inside.
    void BringToFront(Windowless& control) { control.ZOrder = ++front_; }
    void SendToBack(Windowless& control) { control.ZOrder = --back_; }

private:
    std::vector<DrawOperation> drawing_;
    std::int64_t front_ = 0;
    std::int64_t back_ = 0;
};

}  // namespace pimo
