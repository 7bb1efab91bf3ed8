// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/platform/missing_font_notice.h"

#include <cstdio>

#include <QStringList>

namespace pimo::desktop {

namespace {

// Reports missing fonts twice over, on standard error and in a message box. tellOfMissingFonts
// gets the list from missingStandIns and stops there if it is empty. Otherwise it writes one UTF-8
// line for each font, then shows the single text that missingFontsText builds for all of them.
void writeLine(const QString& line)
{
    const QByteArray text = line.toUtf8() + '\n';
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stderr);
}

}  // namespace

QString missingFontsText(const std::vector<MissingFont>& fonts)
{
    // French sets its quotation marks and colons apart with no-break spaces.
    const auto named = [](const MissingFont& font) {
        // Passing both values to one arg call replaces them in a single pass, so a "%2" inside a
        // family name would stay as it is.
        return QStringLiteral("«\u00A0%1\u00A0», du paquet Debian %2")
            .arg(font.family, font.package);
    };
    QStringList packages;
    for (const MissingFont& font : fonts) {
        // Two fonts from one package name it once in the command, in order of first appearance.
        if (!packages.contains(font.package)) {
            packages << font.package;
        }
    }
    const QString install = QStringLiteral("apt install ") + packages.join(QLatin1Char(' '));
    // An empty list would take the plural text with no names; tellOfMissingFonts returns before
    // that can happen.
    if (fonts.size() == 1) {
        return QStringLiteral(
                   "Il manque sur cet ordinateur la police %1.\nPimo en prend une autre "
                   "à sa place, et des textes peuvent déborder.\n\nPour l'installer\u00A0:\n%2")
            .arg(named(fonts.front()), install);
    }
    QStringList lines;
    for (const MissingFont& font : fonts) {
        lines << named(font);
    }
    return QStringLiteral(
               "Il manque sur cet ordinateur les polices\u00A0:\n%1\nPimo en prend d'autres "
               "à leur place, et des textes peuvent déborder.\n\nPour les installer\u00A0:\n%2")
        .arg(lines.join(QLatin1Char('\n')), install);
}

void tellOfMissingFonts(MessageBox& box)
{
    const std::vector<MissingFont> missing = missingStandIns(isFamilyInstalled);
    if (missing.empty()) {
        return;
    }
    for (const MissingFont& font : missing) {
        writeLine(missingFontMessage(font));
    }
    box.Show(missingFontsText(missing).toStdString(), MessageIcon::Warning, "Pimo");
}

}  // namespace pimo::desktop
