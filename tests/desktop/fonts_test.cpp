// The fonts the scene asks for by name, their installed stand-ins and the
// texts they measure.

#include <cctype>
#include <gtest/gtest.h>
#include <string>

#include <QFontInfo>

#include "desktop/font_stand_ins.h"
#include "desktop/qt_locale.h"
#include "desktop/qt_text_metrics.h"
#include "range/canon.h"

namespace pimo::desktop {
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
                             std::string name;
                             for (const char* c = info.param.requested; *c != '\0'; ++c) {
                                 if (std::isalnum(static_cast<unsigned char>(*c)) != 0) {
                                     name += *c;
                                 }
                             }
                             return name;
                         });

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

TEST(QtLocale, GivesTheLocalesDecimalSeparator)
{
    EXPECT_EQ(QtLocale(QLocale(QLocale::French, QLocale::France)).DecimalSeparator(), ",");
    EXPECT_EQ(QtLocale(QLocale::c()).DecimalSeparator(), ".");
}

}  // namespace
}  // namespace pimo::desktop
