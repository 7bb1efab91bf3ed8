// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/painting/font_stand_ins.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include <QChar>
#include <QFontDatabase>

namespace pimo::desktop {

namespace {

// Chooses an installed family, a pixel size and a text for each font asked for by name. One table
// drives it all: standInFor finds the row, the font builders take its family, standInText its
// Greek flag, and missingStandIns walks the rows to find which packages are needed. A name outside
// the table gets the first row.
struct StandIn {
    std::string_view requested;
    const char* family;
    bool greekLetters;
    const char* package;  // the Debian package that installs the family
};

// The first row is also the fallback for unknown names, so its place matters.
constexpr std::array<StandIn, 4> kStandIns{{
    {"MS Sans Serif", "Liberation Sans", false, "fonts-liberation2"},
    {"Times New Roman", "Liberation Serif", false, "fonts-liberation2"},
    {"Comic Sans MS", "Comic Neue", false, "fonts-comic-neue"},
    {"Symbol", "Liberation Serif", true, "fonts-liberation2"},
}};

// The symbol font's letters, 'A' to 'Z' and 'a' to 'z'.
constexpr std::u16string_view kGreekCapitals = u"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";
constexpr std::u16string_view kGreekSmall = u"αβχδεφγηιϕκλμνοπθρστυϖωξψζ";
// Letters are looked up by their distance from 'A' or 'a', 0 to 25, so each table needs exactly 26
// entries.
static_assert(kGreekCapitals.size() == 26 && kGreekSmall.size() == 26);

// Ignores case, so "symbol" finds "Symbol". Names of different lengths are unequal, as both ends
// are given to std::equal.
bool sameName(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return QChar::toCaseFolded(char16_t(x)) == QChar::toCaseFolded(char16_t(y));
    });
}

const StandIn& standInFor(std::string_view fontName)
{
    const auto found =
        std::find_if(kStandIns.begin(), kStandIns.end(),
                     [fontName](const StandIn& s) { return sameName(s.requested, fontName); });
    return found != kStandIns.end() ? *found : kStandIns.front();
}

QFont fontOfPixelSize(const Font& font, int pixelSize)
{
    QFont qfont(standInFamily(font.name));
    // QFont takes no pixel size below 1, which a small scale could otherwise round down to.
    qfont.setPixelSize(std::max(1, pixelSize));
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    qfont.setUnderline(font.underline);
    return qfont;
}

}  // namespace

QString standInFamily(std::string_view fontName)
{
    return QString::fromLatin1(standInFor(fontName).family);
}

int basePixelSize(const Font& font)
{
    // Points are 72 to the inch and pixels 96, hence 4/3: size 8 is 10.67 and becomes 11, size 10
    // is 13.33 and becomes 13.
    return static_cast<int>(std::lround(font.size * 4.0 / 3.0));
}

QFont standInFont(const Font& font)
{
    return fontOfPixelSize(font, basePixelSize(font));
}

// The size is rounded once at scale 1 and again after scaling: size 8 at scale 1.5 is 11 * 1.5 =
// 16.5, so 16.
QFont standInFont(const Font& font, double scale)
{
    // Rounded down, so that a text never grows wider than the room laid out for it.
    return fontOfPixelSize(font, static_cast<int>(std::floor(basePixelSize(font) * scale)));
}

QString standInText(std::string_view text, const Font& font)
{
    QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (!standInFor(font.name).greekLetters) {
        return shown;
    }
    // 'c' is at distance 2 and becomes χ. Digits, signs and accented letters stay as they are.
    for (QChar& c : shown) {
        const char16_t code = c.unicode();
        if (code >= u'A' && code <= u'Z') {
            c = QChar(kGreekCapitals[code - u'A']);
        } else if (code >= u'a' && code <= u'z') {
            c = QChar(kGreekSmall[code - u'a']);
        }
    }
    return shown;
}

bool isFamilyInstalled(const QString& family)
{
    return QFontDatabase::hasFamily(family);
}

std::vector<MissingFont> missingStandIns(const std::function<bool(const QString&)>& installed)
{
    std::vector<MissingFont> missing;
    for (const StandIn& standIn : kStandIns) {
        const QString family = QString::fromLatin1(standIn.family);
        // Two rows share Liberation Serif, and two the same package, so the list is checked by
        // family: a missing family is named once, but one package may appear for several families.
        const bool listed =
            std::any_of(missing.begin(), missing.end(),
                        [&family](const MissingFont& m) { return m.family == family; });
        if (!listed && !installed(family)) {
            missing.push_back({family, QString::fromLatin1(standIn.package)});
        }
    }
    return missing;
}

QString missingFontMessage(const MissingFont& font)
{
    // Giving both texts to one arg() call fills the places in a single pass, so a "%2" inside a
    // family name would stay as it is.
    return QStringLiteral(
               "Pimo : la police « %1 » manque, une autre la remplace et les textes "
               "peuvent déborder ; elle vient du paquet %2. / Pimo: the font \"%1\" is "
               "missing, another one stands in and texts may overflow; it comes with "
               "the package %2.")
        .arg(font.family, font.package);
}

}  // namespace pimo::desktop
