// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The fonts the scene asks for by name, their installed stand-ins and the
// texts they measure.

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include <QFontInfo>

#include "desktop/painting/font_stand_ins.h"
#include "desktop/painting/qt_text_metrics.h"
#include "desktop/platform/missing_font_notice.h"
#include "desktop/platform/qt_locale.h"
#include "fake_ports.h"
#include "range/canon.h"

namespace pimo::desktop {

// Checks which installed families replace the fonts the scene names, how missing ones are
// reported, and what text measuring and the locale return. The notice tests follow one path:
// missingStandIns asks a predicate about families and returns MissingFont values, which
// missingFontMessage and missingFontsText turn into text and tellOfMissingFonts puts in a message
// box. Two tests read PIMO_HIDDEN_FONT and change their expectation with it, so they hold both on
// a full installation and on one that lacks a family. This printer makes gtest show a MissingFont
// as its family and package.
void PrintTo(const MissingFont& font, std::ostream* out)
{
    *out << font.family.toStdString() << " (" << font.package.toStdString() << ")";
}

namespace {

struct StandInCase {
    const char* requested;
    const char* installed;
};

class FontStandIn : public ::testing::TestWithParam<StandInCase> {};

TEST_P(FontStandIn, IsAnInstalledFamily)
{
    const StandInCase c = GetParam();
    const QFont font = standInFont(Font{c.requested, 12, true});
    EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(c.installed)) << c.requested;
    EXPECT_EQ(QFontInfo(font).pixelSize(), 16) << "12 points at 96 pixels per inch";
}

INSTANTIATE_TEST_SUITE_P(Names, FontStandIn,
                         ::testing::Values(StandInCase{"MS Sans Serif", "Liberation Sans"},
                                           StandInCase{"Times New Roman", "Liberation Serif"},
                                           StandInCase{"Comic Sans MS", "Comic Neue"},
                                           StandInCase{"Symbol", "Liberation Serif"},
                                           StandInCase{"symbol", "Liberation Serif"}),
                         [](const ::testing::TestParamInfo<StandInCase>& info) {
                             // gtest takes only letters, digits and underscores in a test name, so
                             // the spaces go: "MS Sans Serif" becomes "MSSansSerif". "Symbol" and
                             // "symbol" still differ by their case, which keeps the names unique.
                             std::string name;
                             for (const char* c = info.param.requested; *c != '\0'; ++c) {
                                 // The cast matters because std::isalnum is undefined for a
                                 // negative char.
                                 if (std::isalnum(static_cast<unsigned char>(*c)) != 0) {
                                     name += *c;
                                 }
                             }
                             return name;
                         });

TEST(FontStandIn, NamesEachMissingFamilyOnceWithItsPackage)
{
    // Stands in for the installed fonts: the predicate answers true for a family unless it is in
    // the absent list. Copying an initializer_list does not copy its elements, which live until
    // the end of the full expression that calls this lambda, so the predicate must not be kept
    // beyond it.
    const auto without = [](std::initializer_list<const char*> absent) {
        return missingStandIns([absent](const QString& family) {
            return std::none_of(absent.begin(), absent.end(), [&family](const char* name) {
                return family == QString::fromLatin1(name);
            });
        });
    };
    const MissingFont comic{QStringLiteral("Comic Neue"), QStringLiteral("fonts-comic-neue")};
    const MissingFont sans{QStringLiteral("Liberation Sans"), QStringLiteral("fonts-liberation2")};
    const MissingFont serif{QStringLiteral("Liberation Serif"),
                            QStringLiteral("fonts-liberation2")};
    EXPECT_TRUE(without({}).empty());
    EXPECT_EQ(without({"Comic Neue"}), std::vector<MissingFont>({comic}));
    EXPECT_EQ(without({"Liberation Serif"}), std::vector<MissingFont>({serif}))
        << "the serif stands in for two fonts and is named once";
    // Comparing vectors checks the order as well as the content: sans, serif, then Comic Neue.
    EXPECT_EQ(without({"Liberation Sans", "Liberation Serif", "Comic Neue"}),
              std::vector<MissingFont>({sans, serif, comic}));

    // The message says the same thing in French and in English, so the package occurs twice. It
    // must stay on one line.
    const QString message = missingFontMessage(comic);
    EXPECT_TRUE(message.contains(QStringLiteral("« Comic Neue » manque")));
    EXPECT_TRUE(message.contains(QStringLiteral("\"Comic Neue\" is missing")));
    EXPECT_EQ(message.count(QStringLiteral("fonts-comic-neue")), 2);
    EXPECT_FALSE(message.contains(QLatin1Char('\n')));
}

// ctest runs this once more with a font configuration that hides Comic Neue
// and PIMO_HIDDEN_FONT naming it, to see the check read the installed fonts.
TEST(FontStandIn, FindsTheFamiliesTheFontConfigurationLacks)
{
    const QByteArray hidden = qgetenv("PIMO_HIDDEN_FONT");
    std::vector<MissingFont> expected;
    if (!hidden.isEmpty()) {
        // The package is fixed here, so the variable can name only a family that comes from
        // fonts-comic-neue.
        expected.push_back({QString::fromUtf8(hidden), QStringLiteral("fonts-comic-neue")});
    }
    EXPECT_EQ(missingStandIns(isFamilyInstalled), expected);
    // Shows that the check can answer no, whatever fonts the machine has.
    EXPECT_FALSE(isFamilyInstalled(QStringLiteral("Pimo No Such Family")));
}

// The box names each missing family with its package, then the command that
// installs the packages, each named once.
TEST(FontNotice, NamesTheFontsAndThePackagesThatBringThem)
{
    const MissingFont comic{QStringLiteral("Comic Neue"), QStringLiteral("fonts-comic-neue")};
    const MissingFont sans{QStringLiteral("Liberation Sans"), QStringLiteral("fonts-liberation2")};
    const MissingFont serif{QStringLiteral("Liberation Serif"),
                            QStringLiteral("fonts-liberation2")};
    EXPECT_EQ(
        missingFontsText({comic}),
        QStringLiteral("Il manque sur cet ordinateur la police «\u00A0Comic Neue\u00A0», du paquet "
                       "Debian fonts-comic-neue.\nPimo en prend une autre à sa place, et "
                       "des textes peuvent déborder.\n\nPour l'installer\u00A0:\napt install "
                       "fonts-comic-neue"));
    // The two Liberation families share a package: it stands on both of their lines but once in
    // the install command.
    EXPECT_EQ(
        missingFontsText({sans, serif, comic}),
        QStringLiteral("Il manque sur cet ordinateur les polices\u00A0:\n"
                       "«\u00A0Liberation Sans\u00A0», du paquet Debian fonts-liberation2\n"
                       "«\u00A0Liberation Serif\u00A0», du paquet Debian fonts-liberation2\n"
                       "«\u00A0Comic Neue\u00A0», du paquet Debian fonts-comic-neue\n"
                       "Pimo en prend d'autres à leur place, et des textes peuvent "
                       "déborder.\n\nPour les installer\u00A0:\napt install fonts-liberation2 "
                       "fonts-comic-neue"));
}

// ctest runs this once more with Comic Neue hidden (see above).
TEST(FontNotice, TellsOfAHiddenFamilyOnceInABox)
{
    // The fake records what it is asked to show in its shown list, so no real box waits for an
    // answer.
    testing::FakeMessageBox box;
    tellOfMissingFonts(box);
    const QByteArray hidden = qgetenv("PIMO_HIDDEN_FONT");
    if (hidden.isEmpty()) {
        EXPECT_TRUE(box.shown.empty());
        return;
    }
    // An assertion, since the lines below index the first box and must not run on an empty list.
    ASSERT_EQ(box.shown.size(), 1U);
    EXPECT_EQ(box.shown[0].title, "Pimo");
    EXPECT_EQ(box.shown[0].icon, MessageIcon::Warning);
    EXPECT_NE(box.shown[0].text.find(hidden.toStdString()), std::string::npos);
    EXPECT_NE(box.shown[0].text.find("apt install fonts-comic-neue"), std::string::npos);
}

// Only the Symbol font changes the text, letter by letter: "W" gives "Ω", while spaces, digits and
// "=" pass through. The last check gives another font the same "a" and gets it back unchanged.
TEST(FontStandIn, SymbolFontWritesLatinLettersAsGreek)
{
    const Font symbol{"Symbol", 12, true};
    EXPECT_EQ(standInText("a", symbol), QStringLiteral("α"));
    EXPECT_EQ(standInText("abgDW", symbol), QStringLiteral("αβγΔΩ"));
    EXPECT_EQ(standInText("a = 5", symbol), QStringLiteral("α = 5"));
    EXPECT_EQ(standInText("a", Font{"MS Sans Serif", 10}), QStringLiteral("a"));
}

// The title sizes itself to its text; the stand-in must leave it on the scene's width.
TEST(QtTextMetrics, TitleFitsAboveTheScene)
{
    const QtTextMetrics metrics;
    const TextExtent title = metrics.Measure("Mouvement dans le champ de pesanteur de la terre",
                                             Font{"Comic Sans MS", 14.25F, true, false, true});
    EXPECT_GT(title.width, 300);
    EXPECT_LT(title.width, 700);
    EXPECT_GT(title.height, 16);
}

// Both locales are given explicitly, so the result does not depend on the machine's regional
// settings.
TEST(QtLocale, GivesTheLocalesDecimalSeparator)
{
    EXPECT_EQ(QtLocale(QLocale(QLocale::French, QLocale::France)).DecimalSeparator(), ",");
    EXPECT_EQ(QtLocale(QLocale::c()).DecimalSeparator(), ".");
}

}  // namespace
}  // namespace pimo::desktop
