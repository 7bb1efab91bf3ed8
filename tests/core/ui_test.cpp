// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>
#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fake_ports.h"
#include "range/keys.h"
#include "refusals.h"
#include "ui/control_array.h"
#include "ui/number_text.h"
#include "ui/picture_box.h"
#include "ui/scroll_bar.h"
#include "ui/status_bar.h"
#include "ui/toolbar.h"
#include "ui/windowless.h"

namespace pimo {
namespace {

using ::testing::ElementsAre;
using testing::ExpectRefusal;
using ::testing::HasSubstr;

// Tests the controls and number texts apart from the game's rules, except for the refusal tests,
// which start a whole fake program. A bad index, key or stranger control is answered with a
// refusal rather than a crash, and the call still returns something that can be written to.
// ExpectRefusal gathers the refusals made while it is in scope, and itself fails if the awaited
// one never comes, so the bad calls must stand inside its block. Picture boxes keep a list of
// changes that takeChanges hands over and empties, which is why some tests drain it before the
// step they look at.
struct DoubleText {
    double value;
    const char* separator;
    const char* text;
};

TEST(NumberText, WritesDoublesInTheGeneralFormat)
{
    // Negative zero must lose its sign, and trailing zeros and a bare separator are dropped. The
    // exponent form takes over for very large and very small values, with at least two exponent
    // digits, as in 1E-05.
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
    // Floats need their own precision: 9.81F widened to a double is about 9.81000042, and fifteen
    // digits would show that tail. Seven digits also round 1234567.8F up to 1234568.
    EXPECT_EQ(numberText(9.81F, "."), "9.81");
    EXPECT_EQ(numberText(9.81F, ","), "9,81");
    EXPECT_EQ(numberText(250.0F, ","), "250");
    EXPECT_EQ(numberText(0.1F, "."), "0.1");
    EXPECT_EQ(numberText(1234567.8F, "."), "1234568");
}

TEST(NumberText, WritesAFixedCountOfDecimalsRoundedToTheNearest)
{
    // The decimals are padded as well as rounded, so 4077 gives 4077,00 and 0.004 keeps its two
    // zeros.
    EXPECT_EQ(fixedNumberText(91.7431, 2, "."), "91.74");
    EXPECT_EQ(fixedNumberText(22.9358, 2, ","), "22,94");
    EXPECT_EQ(fixedNumberText(4077.0, 2, ","), "4077,00");
    EXPECT_EQ(fixedNumberText(0.004, 2, "."), "0.00");
    EXPECT_EQ(fixedNumberText(1e20, 2, "."), "100000000000000000000.00") << "never the E form";
}

TEST(NumberText, ReadsBackWhatItWrites)
{
    for (const char* separator : {".", ","}) {
        // 0.00001 is written as 1E-05, so the reader has to accept the exponent form too.
        for (const double value : {0.0, 50.0, 9.81, -2.5, 1050.0, 0.00001}) {
            const auto read = readNumber(numberText(value, separator), separator);
            ASSERT_TRUE(read.has_value()) << value << separator;
            EXPECT_DOUBLE_EQ(*read, value);
        }
    }
}

TEST(NumberText, RefusesWhatIsNoNumberInTheLocale)
{
    // The separator here is a comma, so 9.81 is refused rather than read as 981 or cut to 9. Text
    // with a numeric beginning, such as 12abc, is refused whole.
    for (const char* text : {"", "  ", "abc", "12abc", "9.81", "1,2,3", "inf"}) {
        EXPECT_FALSE(readNumber(text, ",").has_value()) << '"' << text << '"';
    }
    EXPECT_EQ(readNumber(" 42 ", "."), 42.0);
    EXPECT_EQ(readNumber("+7", "."), 7.0);
}

struct WholeNumberCase {
    const char* text;
    const char* separator;
    // The expected count of steps, not of units; nullopt stands both for text that is no number
    // and for a count that does not fit in 16 bits.
    std::optional<std::int16_t> whole;
    int stepsPerUnit = 1;
};

TEST(NumberText, ReadsWholeNumbersOfStepsToTheNearestWithHalvesToEven)
{
    // Scaling comes first, then rounding, then the range check. Thus 0.125 in hundredths is 12.5
    // and goes to the even 12, 32767.4 still fits as 32767, but 32767.5 rounds to 32768 and is
    // refused.
    const WholeNumberCase cases[] = {
        {"50", ".", 50},
        {"47,4", ",", 47},
        {"47,6", ",", 48},
        {"2.5", ".", 2},
        {"3.5", ".", 4},
        {"-2.5", ".", -2},
        {"1049.5", ".", 1050},
        {"1050.5", ".", 1050},
        {"32767.4", ".", 32767},
        {"32767.5", ".", std::nullopt},
        {"-32768", ".", -32768},
        {"-32769", ".", std::nullopt},
        {"2.5", ",", std::nullopt},
        {"", ".", std::nullopt},
        {"9.81", ".", 981, 100},
        {"24,79", ",", 2479, 100},
        {"1.62", ".", 162, 100},
        {"0.125", ".", 12, 100},
        {"327.67", ".", 32767, 100},
        {"327.68", ".", std::nullopt, 100},
    };
    for (const WholeNumberCase& c : cases) {
        EXPECT_EQ(readWholeNumber(c.text, c.separator, c.stepsPerUnit), c.whole)
            << '"' << c.text << "\" with '" << c.separator << "' in steps of 1/" << c.stepsPerUnit;
    }
}

TEST(ControlArray, LoadsHiddenCopiesOfMemberZeroAndUnloadsByIndex)
{
    PictureBox box;
    Shape design;
    design.Width = 6;
    design.Visible = true;
    // The array itself puts member 0 into the box, so both counts below include it: members 0, 1
    // and 3 make three.
    ControlArray<Shape> dots(box, design);

    // Load returns the new member for writing. It copies the template's width but comes up hidden,
    // although the template is visible.
    dots.Load(1).Left = 10;
    dots.Load(3);
    EXPECT_FALSE(dots[1].Visible);
    EXPECT_EQ(dots[1].Width, 6);
    EXPECT_EQ(dots[1].Left, 10);
    EXPECT_FALSE(dots.IsLoaded(2));
    EXPECT_EQ(dots.loadedCount(), 3U);
    EXPECT_EQ(box.childCount(), 3U) << "every member is a child of its picture box";

    dots.Unload(3);
    dots.Unload(1);
    EXPECT_FALSE(dots.IsLoaded(1));
    EXPECT_TRUE(dots.IsLoaded(0));
    EXPECT_EQ(dots.loadedCount(), 1U);
    EXPECT_EQ(box.childCount(), 1U);
    dots.Load(1);
    EXPECT_EQ(dots[1].Left, 0) << "a reloaded member starts again from member 0";
}

TEST(ControlArray, RefusesBadIndicesWithoutChangingAnything)
{
    PictureBox box;
    ControlArray<Shape> dots(box, Shape{});
    dots.Load(2).Left = 5;

    // The value a 16-bit index reaches when it counts one past 32767, so a wrapped counter has to
    // be refused like any other negative index.
    const std::int16_t wrapped = std::numeric_limits<std::int16_t>::min();
    {
        const ExpectRefusal refusals("control-array member");
        for (const std::int16_t index :
             {std::int16_t{0}, std::int16_t{-1}, wrapped, std::int16_t{2}}) {
            // Member 0 and member 2 are already loaded, and the other two indices are negative.
            // The write to Left after each refused Load must land in no real member, which the
            // checks after the block confirm.
            dots.Load(index).Left = 99;
        }
        for (const std::int16_t index :
             {std::int16_t{0}, std::int16_t{-3}, wrapped, std::int16_t{7}}) {
            // Member 0 is the template and cannot be unloaded; 7 was never loaded.
            dots.Unload(index);
        }
        dots.edit(7).Left = 99;
        dots.edit(wrapped).Left = 99;
        // Four loads, four unloads and two edits make the ten.
        EXPECT_EQ(refusals.refused().size(), 10U) << "each refused request is told";
        EXPECT_THAT(refusals.refused().back(), HasSubstr("-32768"));
    }

    EXPECT_EQ(dots.loadedCount(), 2U);
    EXPECT_EQ(dots.highestIndex(), 2);
    EXPECT_EQ(dots[2].Left, 5) << "loading a taken index leaves its member alone";
    EXPECT_EQ(dots[0].Left, 0);
    EXPECT_FALSE(dots.IsLoaded(7));
    EXPECT_EQ(box.childCount(), 2U);
}

TEST(ControlArray, NotesEveryMemberReachedForWritingAndNoneOnlyRead)
{
    PictureBox box;
    ControlArray<Shape> dots(box, Shape{});
    // Loading is itself a change, so the two loads are drained before the reads and writes under
    // test.
    dots.Load(1);
    dots.Load(2);
    (void)box.takeChanges();

    // The subscript is the reading path and edit the writing one; a write that went round edit
    // would leave no note.
    EXPECT_EQ(dots[1].Left, 0);
    EXPECT_TRUE(box.takeChanges().children.empty()) << "a read notes nothing";

    dots.edit(2).Left = 40;
    dots.edit(0).Visible = true;
    const auto changes = box.takeChanges();
    std::vector<const Windowless*> noted;
    for (const ChildChange& change : changes.children) {
        noted.push_back(change.control);
        EXPECT_TRUE(change.now.has_value());
    }
    // Both lists are sorted by address because only the set of noted controls matters here, not
    // the order of the notes.
    std::sort(noted.begin(), noted.end());
    std::vector<const Windowless*> written{&dots[0], &dots[2]};
    std::sort(written.begin(), written.end());
    EXPECT_EQ(noted, written) << "the created member and the template alike";
}

TEST(ScrollBar, ReportsChangesOnlyWhenTheValueMoves)
{
    // The range is 30 to 200 and the value starts at 30, which is why setting 30 again reports
    // nothing.
    ScrollBar bar(Orientation::Horizontal, 30, 200, 5, 10, 30);
    int changes = 0;
    int scrolls = 0;
    bar.Change = [&changes] { ++changes; };
    bar.Scroll = [&scrolls] { ++scrolls; };

    bar.SetValue(30);
    EXPECT_EQ(changes, 0);
    bar.SetValue(50);
    EXPECT_EQ(changes, 1);
    // 999 is cut to 200, which still moves the value from 50, so this counts as the second change.
    bar.SetValue(999);
    EXPECT_EQ(bar.Value(), 200) << "kept within its range";

    // Dragging raises Scroll at each move but holds Change back until the thumb is released.
    bar.DragThumb(120);
    bar.DragThumb(130);
    EXPECT_EQ(scrolls, 2);
    EXPECT_EQ(changes, 2);
    bar.ReleaseThumb();
    EXPECT_EQ(changes, 3) << "letting go of a moved thumb is a change";
    // The thumb already stands at 130, so this drag and release end where they began and raise no
    // Change.
    bar.DragThumb(130);
    bar.ReleaseThumb();
    EXPECT_EQ(changes, 3);
}

TEST(Toolbar, HiddenButtonsTakeNoRoom)
{
    Toolbar bar;
    bar.PushWidth = 600;
    bar.SeparatorWidth = 120;
    // Positions count from 1, so these are buttons 1 to 4. A separator takes SeparatorWidth, a
    // push button PushWidth, and a placeholder its own Width.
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
    // With the gap hidden, the fourth button moves left to 120 + 600 = 720.
    bar.button("Gap").Visible = false;
    EXPECT_EQ(bar.buttonLeft(4), 720);
}

TEST(Toolbar, AnUnknownKeyOrIndexReachesASpareButton)
{
    Toolbar bar;
    Button button;
    button.Key = "A";
    bar.Buttons.push_back(button);

    const ExpectRefusal refusals("no toolbar button");
    // Indices count from 1, so with one button both 0 and 2 are out of range. The four refusals
    // come while this list is being built, before the loop body runs.
    for (Button* unknown : {&bar.button("a"), &bar.button(""), &bar.button(std::size_t{0}),
                            &bar.button(std::size_t{2})}) {
        EXPECT_NE(unknown, &bar.Buttons[0]) << "keys are case-sensitive; an empty key is none";
        EXPECT_FALSE(unknown->Visible);
        // Writing to the spare must not reach the toolbar's real button, whose Value is checked at
        // the end.
        unknown->Enabled = true;
        unknown->Value = 1;
    }
    EXPECT_THAT(refusals.refused(), ElementsAre(HasSubstr("\"a\""), HasSubstr("\"\""),
                                                HasSubstr("index 0"), HasSubstr("index 2")));
    EXPECT_EQ(bar.Buttons.size(), 1U);
    EXPECT_EQ(bar.Buttons[0].Value, 0);
}

// The tests' refusal handler: a misspelt key or a missing member fails the
// test that asked for it, and says which.
TEST(Refusal, FailsTheTestThatNamesAMissingKeyOrMember)
{
    testing::FakeProgram program;
    Canon& canon = program.start().canon;
    // The macro catches the failure raised by the refusal handler and passes only if its message
    // holds the given text, so the refusals do not fail this test itself.
    EXPECT_NONFATAL_FAILURE(canon.Toolbar1.button("Efacer"), "\"Efacer\"");
    EXPECT_NONFATAL_FAILURE(canon.StatusBar1.panel("vitni"), "\"vitni\"");
    EXPECT_NONFATAL_FAILURE(canon.StatusBar1.panel(std::size_t{7}), "index 7");
    EXPECT_NONFATAL_FAILURE(canon.boulet[3], "member 3");
    EXPECT_NONFATAL_FAILURE(canon.handlers.toolbar.install("Anuler", nullptr), "\"Anuler\"");
}

TEST(Refusal, AnExpectedOneMustCome)
{
    // The braces matter: the check is made when the object goes out of scope, which has to happen
    // inside the macro for the failure to be caught.
    EXPECT_NONFATAL_FAILURE({ const ExpectRefusal refusal("no toolbar button"); },
                            "expected a refusal naming \"no toolbar button\"");
    testing::FakeProgram program;
    Canon& canon = program.start().canon;
    // A refusal of another kind does not satisfy the expectation. The status bar's refusal is
    // counted as other, and the one awaited is still reported as not having come.
    EXPECT_NONFATAL_FAILURE(
        {
            const ExpectRefusal refusal("no toolbar button");
            canon.StatusBar1.panel("Feu");
        },
        "got 1 other");
    // Stays in force to the end of the test, and the misspelt key on the next line satisfies it.
    // The correctly spelt key after it finds its button.
    const ExpectRefusal refusal("\"Efacer\"");
    EXPECT_FALSE(canon.Toolbar1.button("Efacer").Visible);
    EXPECT_TRUE(canon.Toolbar1.button(keys::kEffacer).Visible);
}

TEST(StatusBar, HiddenPanelsTakeNoRoom)
{
    const testing::FakeTextMetrics metrics;
    StatusBar bar(metrics);
    for (const float width : {900.0F, 1500.0F, 600.0F}) {
        Panel panel;
        panel.Width = width;
        bar.Panels.push_back(panel);
    }

    EXPECT_EQ(bar.panelLeft(1), 0);
    EXPECT_EQ(bar.panelLeft(3), 900 + 1500);
    // Panels count from 1 as buttons do; hiding the second takes its 1500 out of the third one's
    // left edge, leaving 900.
    bar.panel(2).Visible = false;
    EXPECT_EQ(bar.panelLeft(3), 900);
}

TEST(PictureBox, KeepsItsDrawingUntilClearedAndCountsItsRevisions)
{
    PictureBox box;
    // Left 0, top 10, right 20, bottom 0: the vertical axis points upward. Clearing therefore puts
    // the drawing position at (0, 10), the top left corner in these units, not at (0, 0).
    box.Scale(0, 10, 20, 0);
    const auto start = box.revision();
    box.DrawLine(1, 2, 3, 4, colors::kRed);
    EXPECT_EQ(box.CurrentX, 3);
    EXPECT_EQ(box.CurrentY, 4);
    ASSERT_EQ(box.drawing().size(), 1U);
    EXPECT_GT(box.revision(), start);

    // Clearing has to raise the revision as well, or someone comparing revisions would miss that
    // the drawing is gone.
    const auto drawn = box.revision();
    box.Cls();
    EXPECT_TRUE(box.drawing().empty());
    EXPECT_EQ(box.CurrentX, 0);
    EXPECT_EQ(box.CurrentY, 10);
    EXPECT_GT(box.revision(), drawn);
}

// Lines and texts are kept apart, yet come back in the order drawn, from any mark.
TEST(PictureBox, GivesItsDrawingBackInOrderAndItsMemoryAtACls)
{
    PictureBox box;
    const testing::FakeTextMetrics metrics;
    box.DrawLine(1, 1, 2, 2, colors::kRed);
    box.Print("a", metrics);
    box.Print("b", metrics);
    box.DrawLine(3, 3, 4, 4, colors::kRed);
    // The mark is the end at this moment, so a visit from it sees only what is drawn later, the
    // line at 5 and the text c.
    const KeptDrawing::Mark mark = box.drawing().end();
    box.DrawLine(5, 5, 6, 6, colors::kRed);
    box.Print("c", metrics);
    // Writes each line as its first x and each text as itself, which makes the mixed order
    // readable as one string. An empty mark starts at the beginning.
    const auto order = [&box](KeptDrawing::Mark from) {
        std::string drawn;
        box.drawing().visit(
            [&drawn](const DrawnLine& line) { drawn += std::to_string(static_cast<int>(line.x1)); },
            [&drawn](const PrintedText& text) { drawn += text.text; }, from);
        return drawn;
    };
    EXPECT_EQ(order({}), "1ab35c");
    EXPECT_EQ(order(mark), "5c");
    EXPECT_EQ(box.drawing().size(), 6U);

    const auto clears = box.drawing().clears();
    box.Cls();
    EXPECT_GT(box.drawing().clears(), clears);
    // A capacity of zero asks for more than an empty list: clearing a vector alone would normally
    // keep its storage.
    EXPECT_EQ(box.drawing().lines().capacity(), 0U);
    EXPECT_EQ(box.drawing().texts().capacity(), 0U);
    EXPECT_EQ(order({}), "");
}

TEST(PictureBox, PrintsAtTheDrawingPositionThenGoesDownOneLineInItsOwnUnits)
{
    struct Case {
        const char* what;
        float scaleHeight;  // 0: no user scale, twips
        float height;       // twips
        float lineHeight;   // units
    };
    const float line = testing::FakeTextMetrics::kLineHeight;
    // Without a user scale a line is worth 15 twips per unit of text height, however tall the box.
    // With one, 1500 twips are 100 such units spread over -50 metres, so each is worth half a
    // metre downward.
    for (const Case& c : {Case{"twips, whatever its size", 0, 600, line * 15},
                          Case{"twips, grown", 0, 2100, line * 15},
                          Case{"metres, z upward", -50, 1500, -line * 50 / 100}}) {
        PictureBox box;
        box.Height = c.height;
        if (c.scaleHeight != 0) {
            box.Scale(0, 50, 100, 50 + c.scaleHeight);
        }
        // Colour and font are set before printing because each printed text carries those in force
        // when it was printed.
        box.ForeColor = colors::kBlue;
        box.Font.size = 10;
        box.CurrentX = 30;
        box.CurrentY = 16;
        box.Print("Vo = 50", testing::FakeTextMetrics{});

        ASSERT_EQ(box.drawing().size(), 1U) << c.what;
        const auto& printed = box.drawing().texts().at(0);
        EXPECT_EQ(printed.text, "Vo = 50") << c.what;
        EXPECT_EQ(printed.x, 30) << c.what;
        EXPECT_EQ(printed.y, 16) << c.what;
        EXPECT_EQ(printed.color, colors::kBlue) << c.what;
        EXPECT_EQ(printed.font.size, 10) << c.what;
        EXPECT_EQ(box.CurrentX, box.ScaleLeft) << c.what;
        EXPECT_FLOAT_EQ(box.CurrentY, 16 + c.lineHeight) << c.what;
    }
}

TEST(PictureBox, HoldsItsChildrenInDrawingOrder)
{
    PictureBox box;
    Shape a;
    Shape b;
    Line c;
    box.Add(&a);
    box.Add(&b);
    box.Add(&c);
    // Children are visited from back to front, so the last one listed is drawn over the others.
    const auto order = [&box] {
        std::vector<const Windowless*> controls;
        box.forEachChild(
            [&controls](const Child& child) { controls.push_back(&controlOf(child)); });
        return controls;
    };
    EXPECT_EQ(order(), (std::vector<const Windowless*>{&a, &b, &c})) << "in their design order";
    // From a, b, c this gives c, a, b, and bringing a forward then gives c, b, a.
    box.SendToBack(c);
    box.BringToFront(a);
    EXPECT_EQ(order(), (std::vector<const Windowless*>{&c, &b, &a}));

    Shape stranger;
    {
        const ExpectRefusal refusal("the picture box does not hold");
        box.BringToFront(stranger);
        box.Remove(stranger);
    }
    EXPECT_EQ(order(), (std::vector<const Windowless*>{&c, &b, &a})) << "a stranger is refused";
}

TEST(PictureBox, KeepsAHigherLayerInFrontWhateverComesForwardLater)
{
    PictureBox box;
    Shape top;
    top.Layer = 2;
    Shape middle;
    middle.Layer = 1;
    Shape bottom;
    // Left in the default layer, below the other two. The boxes are filled from the highest layer
    // down to show that the layer, not the order of adding, decides.
    box.Add(&top);
    box.Add(&middle);
    box.Add(&bottom);
    Shape created;
    box.AddCreated(&created);
    // Moves bottom past created, which had come in at the front of their shared layer, but not
    // past middle.
    box.BringToFront(bottom);
    box.SendToBack(top);
    std::vector<const Windowless*> order;
    box.forEachChild([&order](const Child& child) { order.push_back(&controlOf(child)); });
    EXPECT_EQ(order, (std::vector<const Windowless*>{&created, &bottom, &middle, &top}))
        << "each comes forward or goes back within its own layer";
}

TEST(PictureBox, NotesWhatBecameOfTheControlsCreatedAtRunTime)
{
    PictureBox box;
    Shape design;
    box.Add(&design);
    Shape created;
    Shape gone;
    box.AddCreated(&created);
    box.AddCreated(&gone);
    // A control created and removed between two calls of takeChanges still gets its note, with no
    // present state in it.
    box.Remove(gone);
    box.BringToFront(design);

    const auto changes = box.takeChanges();
    EXPECT_FALSE(changes.everything);
    ASSERT_EQ(changes.children.size(), 3U) << "the design control's move is noted too";
    for (const ChildChange& change : changes.children) {
        EXPECT_EQ(change.now.has_value(), change.control != &gone);
    }
    EXPECT_TRUE(box.takeChanges().children.empty()) << "each change is told once";

    // Sized in one go because the box is given pointers to the shapes, and a growing vector would
    // move them.
    std::vector<Shape> many(5000);
    for (Shape& shape : many) {
        box.AddCreated(&shape);
    }
    // With this many changes the list is given up for a single flag, so a reader must look at
    // everything before trusting an empty list.
    const auto flood = box.takeChanges();
    EXPECT_TRUE(flood.everything) << "past a few thousand, the viewer looks at everything";
    EXPECT_TRUE(flood.children.empty());
}

}  // namespace
}  // namespace pimo
