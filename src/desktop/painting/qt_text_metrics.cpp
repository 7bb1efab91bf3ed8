// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/painting/qt_text_metrics.h"

#include <QFontMetricsF>

#include "desktop/painting/font_stand_ins.h"

namespace pimo::desktop {

TextExtent QtTextMetrics::Measure(std::string_view text, const Font& font) const
{
    const QFontMetricsF metrics(standInFont(font));
    return {metrics.horizontalAdvance(standInText(text, font)), metrics.height()};
}

}  // namespace pimo::desktop
