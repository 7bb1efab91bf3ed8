#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <utility>

#include "fake_ports.h"
#include "ui/control_array.h"
#include "ui/number_text.h"
#include "ui/picture_box.h"
#include "ui/scroll_bar.h"
#include "ui/status_bar.h"
#include "ui/toolbar.h"
#include "ui/windowless.h"

namespace pimo {
namespace {

struct DoubleText {
    double value;
    const char* separator;
    const char* text;
};

TEST(NumberText, WritesDoublesInTheGeneralFormat)
{
    const DoubleText cases[] = {
        {50, ".", "50"},
        {0, ".", "0"},
        {-0.0, ".", "0"},
        {1000, ".", "1000"},
        {0.1 + 0.2, ".", "0.3"},  // 15 significant digits hide the binary error
        {45.00000000000001, ".", "45"},
        {2.5, ",", "2,5"},
        {-12.75, ",", "-12,75"},
        {123456789012345678.0, ".", "1.23456789012346E+17"},
        {0.00001, ".", "1E-05"},
        {90 * 3.14159 / 180 * 180 / 3.14159, ".", "90"},
    };
    for (const DoubleText& c : cases) {
        EXPECT_EQ(numberText(c.value, c.separator), c.text) << c.value;
    }
}

TEST(NumberText, WritesFloatsWithSevenSignificantDigits)
{
    EXPECT_EQ(numberText(9.81F, "."), "9.81");
    EXPECT_EQ(numberText(9.81F, ","), "9,81");
    EXPECT_EQ(numberText(250.0F, ","), "250");
    EXPECT_EQ(numberText(0.1F, "."), "0.1");
    EXPECT_EQ(numberText(1234567.8F, "."), "1234568");
}

TEST(NumberText, ReadsBackWhatItWrites)
{
    for (const char* separator : {".", ","}) {
        for (const double value : {0.0, 50.0, 9.81, -2.5, 1050.0, 0.00001}) {
            const auto read = readNumber(numberText(value, separator), separator);
            ASSERT_TRUE(read.has_value()) << value << separator;
            EXPECT_DOUBLE_EQ(*read, value);
        }
    }
}

TEST(NumberText, RefusesWhatIsNoNumberInTheLocale)
{
    for (const char* text : {"", "  ", "abc", "12abc", "9.81", "1,2,3", "inf"}) {
        EXPECT_FALSE(readNumber(text, ",").has_value()) << '"' << text << '"';
    }
    EXPECT_EQ(readNumber(" 42 ", "."), 42.0);
    EXPECT_EQ(readNumber("+7", "."), 7.0);
}

TEST(ControlArray, LoadsHiddenCopiesOfMemberZeroAndUnloadsByIndex)
{
    Shape design;
    design.Width = 6;
    design.Visible = true;
    ControlArray<Shape> dots(design);

    dots.Load(1).Left = 10;
    dots.Load(3);
    EXPECT_FALSE(dots[1].Visible);
    EXPECT_EQ(dots[1].Width, 6);
    EXPECT_EQ(dots[1].Left, 10);
    EXPECT_FALSE(dots.IsLoaded(2));
    EXPECT_EQ(dots.loadedCount(), 3U);

    dots.Unload(3);
    dots.Unload(1);
    EXPECT_FALSE(dots.IsLoaded(1));
    EXPECT_TRUE(dots.IsLoaded(0));
    EXPECT_EQ(dots.loadedCount(), 1U);
    dots.Load(1);
    EXPECT_EQ(dots[1].Left, 0) << "a reloaded member starts again from member 0";
}

TEST(ScrollBar, ReportsChangesOnlyWhenTheValueMoves)
{
    ScrollBar bar(Orientation::Horizontal, 30, 200, 5, 10, 30);
    int changes = 0;
    int scrolls = 0;
    bar.Change = [&changes] { ++changes; };
    bar.Scroll = [&scrolls] { ++scrolls; };

    bar.SetValue(30);
    EXPECT_EQ(changes, 0);
    bar.SetValue(50);
    EXPECT_EQ(changes, 1);
    bar.SetValue(999);
    EXPECT_EQ(bar.Value(), 200) << "kept within its range";

    bar.DragThumb(120);
    bar.DragThumb(130);
    EXPECT_EQ(scrolls, 2);
    EXPECT_EQ(changes, 2);
    bar.ReleaseThumb();
    EXPECT_EQ(changes, 3) << "letting go of a moved thumb is a change";
    bar.DragThumb(130);
    bar.ReleaseThumb();
    EXPECT_EQ(changes, 3);
}

TEST(Toolbar, HiddenButtonsTakeNoRoom)
{
    Toolbar bar;
    bar.PushWidth = 600;
    bar.SeparatorWidth = 120;
    for (const auto& [key, style] : {std::pair{"", ButtonStyle::Separator},
                                     {"A", ButtonStyle::Push},
                                     {"Gap", ButtonStyle::Placeholder},
                                     {"B", ButtonStyle::Push}}) {
        Button button;
        button.Key = key;
        button.Style = style;
        bar.Buttons.push_back(button);
    }
    bar.button("Gap").Width = 6250;

    EXPECT_EQ(bar.buttonLeft(1), 0);
    EXPECT_EQ(bar.buttonLeft(2), 120);
    EXPECT_EQ(bar.buttonLeft(4), 120 + 600 + 6250);
    bar.button("Gap").Visible = false;
    EXPECT_EQ(bar.buttonLeft(4), 720);
    EXPECT_THROW(bar.button("a"), std::out_of_range) << "keys are case-sensitive";
}

TEST(StatusBar, HiddenPanelsTakeNoRoom)
{
    const testing::FakeTextMetrics metrics;
    StatusBar bar(metrics, 15);
    for (const float width : {900.0F, 1500.0F, 600.0F}) {
        Panel panel;
        panel.Width = width;
        bar.Panels.push_back(panel);
    }

    EXPECT_EQ(bar.panelLeft(1), 0);
    EXPECT_EQ(bar.panelLeft(3), 900 + 1500);
    bar.panel(2).Visible = false;
    EXPECT_EQ(bar.panelLeft(3), 900);
}

TEST(PictureBox, KeepsItsDrawingUntilCleared)
{
    PictureBox box;
    box.Scale(0, 10, 20, 0);
    box.DrawLine(1, 2, 3, 4, colors::kRed);
    EXPECT_EQ(box.CurrentX, 3);
    EXPECT_EQ(box.CurrentY, 4);
    ASSERT_EQ(box.drawing().size(), 1U);

    box.Cls();
    EXPECT_TRUE(box.drawing().empty());
    EXPECT_EQ(box.CurrentX, 0);
    EXPECT_EQ(box.CurrentY, 10);
}

TEST(PictureBox, PrintsAtTheDrawingPositionThenGoesToTheNextLine)
{
    PictureBox box;
    box.Scale(0, 0, 6000, 600);
    box.ForeColor = colors::kBlue;
    box.Font.size = 10;
    box.CurrentX = 300;
    box.CurrentY = 160;
    box.Print("Vo = 50", testing::FakeTextMetrics{}, 15);

    ASSERT_EQ(box.drawing().size(), 1U);
    const auto& printed = std::get<PrintedText>(box.drawing()[0]);
    EXPECT_EQ(printed.text, "Vo = 50");
    EXPECT_EQ(printed.x, 300);
    EXPECT_EQ(printed.y, 160);
    EXPECT_EQ(printed.color, colors::kBlue);
    EXPECT_EQ(printed.font.size, 10);
    EXPECT_EQ(box.CurrentX, 0);
    EXPECT_EQ(box.CurrentY, 160 + testing::FakeTextMetrics::kLineHeight * 15);
}

TEST(PictureBox, RanksWindowlessControlsFrontToBack)
{
    PictureBox box;
    Shape a;
    Shape b;
    box.BringToFront(a);
    box.BringToFront(b);
    EXPECT_GT(b.ZOrder, a.ZOrder);
    box.SendToBack(b);
    EXPECT_LT(b.ZOrder, a.ZOrder);
    box.BringToFront(b);
    EXPECT_GT(b.ZOrder, a.ZOrder);
}

}  // namespace
}  // namespace pimo
