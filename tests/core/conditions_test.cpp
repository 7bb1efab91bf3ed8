#include <gtest/gtest.h>
#include <numeric>
#include <string>
#include <utility>

#include "fake_ports.h"
#include "range/form_load.h"

namespace pimo {
namespace {

struct LocaleCase {
    const char* separator;
    const char* gravity;
};

class StartPanels : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(StartPanels, ReadTheStartValuesInTheLocalesNumberFormat)
{
    testing::FakeProgram program(800, 600, GetParam().separator);
    program.start();
    const StatusBar& bar = program.canon().StatusBar1;

    const char* expected[] = {"Aide en ligne: F1", "50", "0", GetParam().gravity, "1000", "250"};
    for (std::size_t index = 1; index <= 6; ++index) {
        EXPECT_EQ(bar.panel(index).Text, expected[index - 1]) << "panel " << index;
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, StartPanels,
                         ::testing::Values(LocaleCase{".", "9.81"}, LocaleCase{",", "9,81"}),
                         [](const ::testing::TestParamInfo<LocaleCase>& info) {
                             return info.index == 0 ? std::string("point") : std::string("comma");
                         });

float panelWidths(const StatusBar& bar)
{
    return std::accumulate(bar.Panels.begin(), bar.Panels.end(), 0.0F,
                           [](float sum, const Panel& panel) { return sum + panel.Width; });
}

TEST(StatusPanels, EndFiftyTwipsShortOfTheSceneRightEdge)
{
    for (const auto& [width, height] : {std::pair{800, 600}, {1024, 768}, {800, 1024}}) {
        testing::FakeProgram program(width, height);
        program.start();
        Canon& canon = program.canon();
        EXPECT_FLOAT_EQ(panelWidths(canon.StatusBar1), canon.Fond.Left + canon.Fond.Width - 50)
            << width << "x" << height;

        canon.StatusBar1.SetText(2, "123.5");
        FitStatusPanel(canon);
        EXPECT_FLOAT_EQ(panelWidths(canon.StatusBar1), canon.Fond.Left + canon.Fond.Width - 50)
            << "after a longer speed text";
    }
}

TEST(StatusPanels, FitTheirPictureAndText)
{
    testing::FakeProgram program;
    program.start();
    StatusBar& bar = program.canon().StatusBar1;
    const float shortText = bar.panel(2).Width;
    bar.SetText(2, "150");
    EXPECT_FLOAT_EQ(bar.panel(2).Width - shortText, testing::FakeTextMetrics::kCharWidth * 15);
    EXPECT_GT(bar.panel(2).Width, pictureSize(bar.panel(2).Picture).width * 15);
    EXPECT_EQ(bar.panel(1).Bevel, Bevel::Inset);
    for (std::size_t index = 2; index <= 6; ++index) {
        EXPECT_EQ(bar.panel(index).Bevel, Bevel::Raised) << "panel " << index;
        EXPECT_FALSE(bar.panel(index).ToolTipText.empty());
    }
}

}  // namespace
}  // namespace pimo
