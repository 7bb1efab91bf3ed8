// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ui/color.h"
#include "ui/font.h"
#include "ui/mouse_pointer.h"
#include "ui/picture.h"

namespace pimo {

// Controls drawn inside a picture box, in its scale units. `ZOrder` ranks
// them: a higher value is drawn later, in front. The box keeps every control
// of a higher `Layer` in front of those of a lower one, whatever is brought to
// the front later: a control comes forward or goes back within its layer.
// The layer is set before the control joins its box.
inline constexpr std::uint8_t kLayerCount = 8;

struct Windowless {
    bool Visible = false;
    std::uint8_t Layer = 0;
    std::int64_t ZOrder = 0;
};

enum class ShapeKind : std::uint8_t { Square, Circle };

// Two thin rings just inside a shape's edge, dark outside and light within:
// whatever the ground, one of them stands out from it, so that a dot of any
// colour reads on the light grass and sky as on the dark earth.
struct ShapeRim {
    Color outer = colors::kBlack;
    Color inner = colors::kWhite;
};

struct Shape : Windowless {
    ShapeKind Kind = ShapeKind::Circle;
    float Left = 0;
    float Top = 0;
    float Width = 0;
    float Height = 0;
    Color FillColor = colors::kBlack;
    Color BorderColor = colors::kBlack;
    std::optional<ShapeRim> Rim;
};

struct Line : Windowless {
    float X1 = 0;
    float Y1 = 0;
    float X2 = 0;
    float Y2 = 0;
    Color BorderColor = colors::kBlack;
};

enum class Alignment : std::uint8_t { Left, Center, Right };

struct Label : Windowless {
    std::string Caption;
    pimo::Font Font;
    Color ForeColor = colors::kBlack;
    pimo::Alignment Alignment = pimo::Alignment::Left;
    bool Transparent = true;
    float Left = 0;
    float Top = 0;
    float Width = 0;
    float Height = 0;
};

struct Image : Windowless {
    pimo::Picture Picture;
    float Left = 0;
    float Top = 0;
    float Width = 0;
    float Height = 0;
    PointerShape Pointer;
};

}  // namespace pimo

namespace pimo {

class TextMetrics;

// A label that sizes itself takes the size of its caption; `unitsPerPixel`
// converts to its container's units.
void autoSize(Label& label, const TextMetrics& metrics, float unitsPerPixel);

// An image takes the size of its picture.
void setPicture(Image& image, Picture picture, float unitsPerPixel);

}  // namespace pimo
