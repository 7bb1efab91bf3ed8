// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include <QFont>
#include <QString>

#include "ui/font.h"

namespace pimo::desktop {

// Room beyond a label widget's measured width, in twips, for the stand-in's
// rounding at odd scales.
inline constexpr double kLabelSlackTwips = 300;

// The installed family that stands in for a font the scene asks for by name.
[[nodiscard]] QString standInFamily(std::string_view fontName);

// Height of a font in whole pixels at scale 1, as the desktop rounds a point size.
[[nodiscard]] int basePixelSize(const Font& font);

// The stand-in at scale 1: text measured with it and painted with it under a
// scaling transform keeps its proportions at every scale.
[[nodiscard]] QFont standInFont(const Font& font);
// The stand-in at `scale`, for widgets that lay out their own text.
[[nodiscard]] QFont standInFont(const Font& font, double scale);

// The text as the stand-in must show it: a symbol font writes Latin letters as
// Greek ones, so its 'a' is an alpha.
[[nodiscard]] QString standInText(std::string_view text, const Font& font);

// A stand-in family that is not installed, and the Debian package that brings it.
struct MissingFont {
    QString family;
    QString package;

    friend bool operator==(const MissingFont&, const MissingFont&) = default;
};

[[nodiscard]] bool isFamilyInstalled(const QString& family);

// The stand-in families for which `installed` is false, each named once.
[[nodiscard]] std::vector<MissingFont> missingStandIns(
    const std::function<bool(const QString&)>& installed);

// One line, in French and in English, for the user who starts the program.
[[nodiscard]] QString missingFontMessage(const MissingFont& font);

}  // namespace pimo::desktop
