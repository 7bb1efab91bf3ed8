#include "desktop/font_stand_ins.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include <QChar>

namespace pimo::desktop {

namespace {

struct StandIn {
    std::string_view requested;
    const char* family;
    bool greekLetters;
};

constexpr std::array<StandIn, 4> kStandIns{{
    {"MS Sans Serif", "Liberation Sans", false},
    {"Times New Roman", "Liberation Serif", false},
    {"Comic Sans MS", "Comic Neue", false},
    {"Symbol", "Liberation Serif", true},
}};

// The symbol font's letters, 'A' to 'Z' and 'a' to 'z'.
constexpr std::u16string_view kGreekCapitals = u"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";
constexpr std::u16string_view kGreekSmall = u"αβχδεφγηιϕκλμνοπθρστυϖωξψζ";
// Letters are looked up by their distance from 'A' or 'a', so each string needs exactly 26 UTF-16
// units.
static_assert(kGreekCapitals.size() == 26 && kGreekSmall.size() == 26);

// Ignores case, so "symbol" finds "Symbol"; the four-iterator std::equal also makes names of
// different lengths unequal.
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
    // Qt refuses a pixel size of zero, which a small scale could give after rounding down.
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

// A point is 1/72 inch and the desktop counts 96 pixels to the inch, hence 4/3: 10 points give
// 13.33, rounded to 13.
int basePixelSize(const Font& font)
{
    return static_cast<int>(std::lround(font.size * 4.0 / 3.0));
}

QFont standInFont(const Font& font)
{
    return fontOfPixelSize(font, basePixelSize(font));
}

// Scales the rounded base size, not the points: 10 points at scale 1.5 give 13 × 1.5 = 19.5, so 19
// pixels.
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
    for (QChar& c : shown) {
        const char16_t code = c.unicode();
        // Digits, signs and accented letters fall through both ranges and stay as they are.
        if (code >= u'A' && code <= u'Z') {
            c = QChar(kGreekCapitals[code - u'A']);
        } else if (code >= u'a' && code <= u'z') {
            c = QChar(kGreekSmall[code - u'a']);
        }
    }
    return shown;
}

}  // namespace pimo::desktop
