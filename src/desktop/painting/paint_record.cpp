// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/painting/paint_record.h"

#include <variant>

namespace pimo::desktop {

// Turns what is painted into one string of bytes, so that comparing two looks is comparing two
// strings. The overloads break colours, fonts, boxes and children down to numbers, enums and
// texts, always in the same order. A value that affects the painting but is not added here can
// change without the records differing.
void PaintRecord::add(std::string_view text)
{
    // The length first, so that neighbouring texts cannot trade characters unseen.
    add(text.size());
    bytes_.append(text);
}

void PaintRecord::add(Color color)
{
    add(color.red);
    add(color.green);
    add(color.blue);
}

void PaintRecord::add(Picture picture)
{
    add(picture.set);
    add(picture.index);
}

void PaintRecord::add(const Font& font)
{
    add(font.name);
    add(font.size);
    add(font.bold);
    add(font.italic);
    add(font.underline);
}

void PaintRecord::add(const PictureBox& box)
{
    add(box.Picture);
    add(box.BackColor);
    add(box.BorderStyle);
    add(box.ScaleLeft);
    add(box.ScaleTop);
    add(box.ScaleWidth);
    add(box.ScaleHeight);
    // The revision stands for the whole kept drawing, whose lines are not written down.
    add(box.revision());
}

void PaintRecord::add(const Child& item)
{
    // The kind of control goes first, so that two kinds whose values happen to give the same bytes
    // still differ.
    add(item.index());
    std::visit([this](const auto* control) { addControl(*control); }, item);
}

void PaintRecord::addControl(const Shape& shape)
{
    // The place is recorded with the look, so a control that only moves also gets a new record.
    add(shape.Kind);
    add(shape.Left);
    add(shape.Top);
    add(shape.Width);
    add(shape.Height);
    add(shape.FillColor);
    add(shape.BorderColor);
}

void PaintRecord::addControl(const Line& line)
{
    add(line.X1);
    add(line.Y1);
    add(line.X2);
    add(line.Y2);
    add(line.BorderColor);
}

void PaintRecord::addControl(const Label& label)
{
    // Written with its length, like the font's name after it, so the values that follow cannot be
    // mistaken for text.
    add(label.Caption);
    add(label.Font);
    add(label.ForeColor);
    add(label.Alignment);
    add(label.Transparent);
    add(label.Left);
    add(label.Top);
    add(label.Width);
    add(label.Height);
}

void PaintRecord::addControl(const Image& image)
{
    // Only the picture's set and index are recorded, not its pixels.
    add(image.Picture);
    add(image.Left);
    add(image.Top);
    add(image.Width);
    add(image.Height);
}

}  // namespace pimo::desktop
