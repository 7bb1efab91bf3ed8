// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Real key events in the running program: each reaches the core wherever the
// focus is and does what the mouse does, and the help lists every key.

#include "commands/keyboard.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

#include "active_program.h"
#include "desktop/help/help_document.h"
#include "range/keys.h"
#include "scene_fingerprint.h"

namespace pimo::desktop {
namespace {

using testing::sceneFingerprint;

// How the keyboard names each command key, in Qt's words and in the help's.
struct NamedKey {
    Key key;
    Qt::Key qtKey;
    // UTF-8 with its accents and plain spaces, because the help test compares it letter for letter
    // with the key text that helpKeyRows has cleaned up.
    const char* helpName;
};

// Must hold an entry for each key in kCommandKeys, since named() throws for one it lacks. Enter
// stands for the main keyboard's Key_Return; Qt gives the keypad's Enter a code of its own,
// Key_Enter, which one test below presses directly.
constexpr NamedKey kNamedKeys[] = {
    {Key::Space, Qt::Key_Space, "Espace"},
    {Key::Enter, Qt::Key_Return, "Entrée"},
    {Key::PageDown, Qt::Key_PageDown, "Page suivante"},
    {Key::PageUp, Qt::Key_PageUp, "Page précédente"},
    {Key::Backspace, Qt::Key_Backspace, "Retour arrière"},
    {Key::Delete, Qt::Key_Delete, "Suppr"},
    {Key::A, Qt::Key_A, "A"},
    {Key::C, Qt::Key_C, "C"},
    {Key::G, Qt::Key_G, "G"},
    {Key::P, Qt::Key_P, "P"},
    {Key::Q, Qt::Key_Q, "Q"},
    {Key::S, Qt::Key_S, "S"},
    {Key::T, Qt::Key_T, "T"},
    {Key::V, Qt::Key_V, "V"},
    {Key::Z, Qt::Key_Z, "Z"},
};

// Returns a reference into the constant table, so it stays valid for the whole run. A missing
// entry throws, which fails the test that asked rather than letting it press some other key.
const NamedKey& named(Key key)
{
    for (const NamedKey& k : kNamedKeys) {
        if (k.key == key) {
            return k;
        }
    }
    throw std::out_of_range("a command key without a name");
}

// The index goes straight to panelWidget. In these tests panel 2 opens dialog 0, and the value
// accepted there comes back as that panel's text.
void clickPanel(RunningProgram& program, std::size_t index)
{
    QTest::mouseClick(program.view().statusBar()->panelWidget(index), Qt::LeftButton);
}

class CommandKeyInTheWindow : public ::testing::TestWithParam<CommandKey> {};

TEST_P(CommandKeyInTheWindow, DoesWhatAClickOnItsButtonDoes)
{
    const CommandKey& command = GetParam();
    // Two separate programs start alike; one gets the key and the other the click, so a difference
    // at the end comes from the input.
    ActiveProgram keyed;
    RunningProgram clicked(QSize(1024, 768));

    press(keyed, named(command.key).qtKey, command.ctrl ? Qt::ControlModifier : Qt::NoModifier);
    QTest::mouseClick(&clicked.button(command.button), Qt::LeftButton);

    // The fingerprints compare the two cores. The button's checked state is read from the widgets
    // as well, since a core could be right while its toolbar shows something else.
    EXPECT_EQ(sceneFingerprint(keyed.canon()), sceneFingerprint(clicked.canon()));
    EXPECT_EQ(keyed.button(command.button).isChecked(), clicked.button(command.button).isChecked());
}

INSTANTIATE_TEST_SUITE_P(AtStart, CommandKeyInTheWindow, ::testing::ValuesIn(kCommandKeys),
                         [](const ::testing::TestParamInfo<CommandKey>& info) {
                             // GoogleTest needs unique names, and the index keeps them so even
                             // when two keys drive the same button.
                             return std::string(info.param.button) + "_" +
                                    std::to_string(info.index);
                         });

TEST(Keyboard, PageSuivanteFiresAndTheBallShows)
{
    ActiveProgram program;
    press(program, Qt::Key_PageDown);
    // A shot in flight shows in three places: the core's timer flag, the "Feu" button held down
    // and disabled, and the Qt timer that really runs. A flag set without its timer would leave
    // the ball hanging.
    EXPECT_TRUE(program.canon().TimeB.Enabled);
    EXPECT_TRUE(program.button(keys::kFeu).isChecked());
    EXPECT_FALSE(program.button(keys::kFeu).isEnabled());
    EXPECT_TRUE(program.session.timers().timer(kTimeB).isActive()) << "the flight timer runs";
}

TEST(Keyboard, ReachesTheCoreWhateverWasClickedBefore)
{
    ActiveProgram program;
    clickPanel(program, 2);
    auto* slider = program.view().dialog(0)->findChild<QScrollBar*>();
    ASSERT_NE(slider, nullptr);
    // Two pixels in from the right edge, at mid-height, is on the scroll bar's right arrow, so
    // this is one arrow step and not a drag. It also gives the slider a chance to take the focus
    // before the key presses that follow.
    QTest::mouseClick(slider, Qt::LeftButton, {},
                      QPoint(slider->width() - 2, slider->height() / 2));
    EXPECT_EQ(program.canon().HScrollVo.Value(), 55) << "an arrow click";
    press(program, Qt::Key_Escape);
    EXPECT_FALSE(program.view().dialog(0)->isVisible());

    // With the dialog gone, the arrows go to the scene. Index 2 means 2 * 5 = 10 degrees, which is
    // the text expected in panel 3.
    press(program, Qt::Key_Up);
    press(program, Qt::Key_Up);
    EXPECT_EQ(program.canon().AngleIndex, 2);
    EXPECT_EQ(program.view().statusBar()->panelWidget(3)->text(), QStringLiteral("10"));
    press(program, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(program.view().statusBar()->panelWidget(2)->text(), QStringLiteral("60"));
}

// The same keys mean other things once a dialog is open: a bare Right moves its slider, where the
// scene takes Ctrl+Right for that value, and Enter accepts instead of firing.
TEST(Keyboard, TheDialogInFrontTakesTheArrowsAndEntree)
{
    ActiveProgram program;
    clickPanel(program, 2);
    press(program, Qt::Key_Right);
    const auto* label = program.view().dialog(0)->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("55"));
    press(program, Qt::Key_Enter);  // the keypad's
    EXPECT_FALSE(program.view().dialog(0)->isVisible());
    EXPECT_EQ(program.view().statusBar()->panelWidget(2)->text(), QStringLiteral("55"));
    EXPECT_FALSE(program.canon().TimeB.Enabled) << "the OK, not a shot";
}

TEST(Keyboard, TheHelpKeepsItsReadingKeysAndTheSceneWaits)
{
    ActiveProgram program;
    press(program, Qt::Key_F1);
    QScrollBar& reading = *program.help().text()->verticalScrollBar();
    // In the scene this key fires, so the scroll position shows that the help took it, and the
    // flags checked below show that the core did not get it too.
    press(program, Qt::Key_PageDown);
    EXPECT_GT(reading.value(), 0) << "Page suivante turns the help's page";
    press(program, Qt::Key_Return);
    press(program, Qt::Key_T);
    EXPECT_FALSE(program.canon().TimeB.Enabled);
    EXPECT_FALSE(program.canon().TraceMode);

    press(program, Qt::Key_Escape);
    // Fatal, because with the help still open the last Return would say nothing about the scene.
    ASSERT_FALSE(program.help().isVisible());
    press(program, Qt::Key_Return);
    EXPECT_TRUE(program.canon().TimeB.Enabled) << "the scene has its keys back";
}

TEST(Keyboard, KeysWithAltBelongToTheDesktop)
{
    ActiveProgram program;
    // Space and Up both act on the scene when pressed alone, so an equal fingerprint before and
    // after means the modifier kept them out.
    const std::string before = sceneFingerprint(program.canon());
    press(program, Qt::Key_Space, Qt::AltModifier);
    press(program, Qt::Key_Up, Qt::MetaModifier);
    EXPECT_EQ(sceneFingerprint(program.canon()), before);
}

// The help's table of keys: each row's keys, and the command they give.
struct HelpKeyRow {
    QStringList keys;
    QString command;
};

std::vector<HelpKeyRow> helpKeyRows()
{
    const QString html = helpText();
    // The lazy groups stop at the first closing tag, so one match stays within one row, and the
    // dot matches line breaks because a cell may run over several lines of the source.
    const QRegularExpression row(
        QStringLiteral(R"(<td class="touches">(.*?)</td>\s*<td class="nom">(.*?)</td>)"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression key(QStringLiteral(R"(<span class="touche">(.*?)</span>)"));
    std::vector<HelpKeyRow> rows;
    for (auto match = row.globalMatch(html); match.hasNext();) {
        const auto found = match.next();
        // simplified() trims the name and folds line breaks into single spaces, so that it can
        // equal a tool tip word for word.
        HelpKeyRow keys{{}, found.captured(2).simplified()};
        // A row may list several keys for one command, so the first cell is searched again for
        // each key in it.
        for (auto each = key.globalMatch(found.captured(1)); each.hasNext();) {
            // The help is read as source text, where a non-breaking space is still an entity. It
            // becomes a plain space first, and simplified() then folds any doubled ones.
            keys.keys.push_back(each.next()
                                    .captured(1)
                                    .replace(QStringLiteral("&nbsp;"), QStringLiteral(" "))
                                    .simplified());
        }
        rows.push_back(keys);
    }
    return rows;
}

// Goes from the commands to the help, so a row for a key outside kCommandKeys passes. If the
// patterns matched nothing, rows would be empty and each command would fail.
TEST(Keyboard, TheHelpListsEveryCommandKeyWithItsButton)
{
    ActiveProgram program;
    const std::vector<HelpKeyRow> rows = helpKeyRows();
    for (const CommandKey& command : kCommandKeys) {
        const QString name =
            QString::fromStdString(program.canon().Toolbar1.button(command.button).ToolTipText);
        // The modifier and the key form one text, such as "Ctrl+C", so the help must write the
        // pair as a single key.
        const QString key = QString::fromUtf8(command.ctrl ? "Ctrl+" : "") +
                            QString::fromUtf8(named(command.key).helpName);
        // Name and key must stand in the same row; a key listed under another command does not
        // count.
        const auto listed = std::find_if(rows.begin(), rows.end(), [&](const HelpKeyRow& row) {
            return row.command == name && row.keys.contains(key);
        });
        EXPECT_NE(listed, rows.end()) << key.toStdString() << " for " << name.toStdString();
    }
}

}  // namespace
}  // namespace pimo::desktop
