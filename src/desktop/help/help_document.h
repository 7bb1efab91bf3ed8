// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include "desktop/painting/picture_library.h"

class QTextDocument;

namespace pimo::desktop {

// The help's text and look, compiled in.
inline constexpr const char* kHelpTextResource = ":/help/aide.html";
inline constexpr const char* kHelpStyleResource = ":/help/aide.css";

// The help's text as the program fills it in: its version and its key list
// written where the text asks for them.
[[nodiscard]] QString helpText();

// Writes the help into `document` for a layout shown at `scale` on a device of
// `pixelRatio`: every length of its style sheet scaled, and the program's
// pictures it names drawn at the size they are shown at, so that text and
// pictures stay crisp on a projector.
void writeHelp(QTextDocument& document, PictureLibrary& pictures, double scale, qreal pixelRatio);

// The pictures the help names, by their names in its text.
[[nodiscard]] QStringList helpPictureNames();

// `css` with each length in pixels multiplied by `scale`, rounded to whole
// pixels; a length that is not zero stays at least one pixel.
[[nodiscard]] QString scaledStyleSheet(const QString& css, double scale);

}  // namespace pimo::desktop
