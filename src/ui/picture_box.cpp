#include "ui/picture_box.h"

#include <utility>

namespace pimo {

void PictureBox::Scale(float x1, float y1, float x2, float y2)
{
    ScaleLeft = x1;
    ScaleTop = y1;
    ScaleWidth = x2 - x1;
    ScaleHeight = y2 - y1;
}

void PictureBox::DrawLine(float x1, float y1, float x2, float y2, Color color)
{
    drawing_.push_back(DrawnLine{x1, y1, x2, y2, color});
    CurrentX = x2;
    CurrentY = y2;
}

void PictureBox::Print(std::string text, const TextMetrics& metrics, float unitsPerPixelY)
{
    const TextExtent extent = metrics.Measure(text, Font);
    drawing_.push_back(PrintedText{CurrentX, CurrentY, std::move(text), Font, ForeColor});
    CurrentX = ScaleLeft;
    CurrentY += static_cast<float>(extent.height) * unitsPerPixelY;
}

void PictureBox::Cls()
{
    drawing_.clear();
    CurrentX = ScaleLeft;
    CurrentY = ScaleTop;
}

}  // namespace pimo
