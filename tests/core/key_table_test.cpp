// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The key table, the one place where a key, what it does and where it acts
// are written, and the key list that the help and the manual page show from it.

#include "commands/key_table.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "range/designs.h"

namespace pimo {
namespace {

TEST(KeyTable, GivesAKeyOneMeaningWhereItActs)
{
    // The group, Ctrl and Maj are part of what must be unique, so the same key may stand in two
    // groups, as ↑ does for the cannon and for a dialog's slider.
    std::set<std::tuple<KeyGroup, Key, bool, bool>> seen;
    for (const KeyRow& row : kKeyTable) {
        // insert answers false in .second when an equal tuple is already in the set, which is how
        // a second row for the same key shows itself.
        EXPECT_TRUE(seen.insert({row.group, row.key, row.ctrl, row.shift}).second)
            << frenchKeyName(row.key, row.ctrl, row.shift) << " twice in group "
            << static_cast<int>(row.group);
    }
}

TEST(KeyTable, SaysWhatEveryKeyDoesAndNamesItInFrench)
{
    for (const KeyRow& row : kKeyTable) {
        const std::string name = frenchKeyName(row.key, row.ctrl);
        // A key without a French name would leave just the prefix: "Ctrl+" when the row asks for
        // Ctrl, an empty text otherwise.
        EXPECT_NE(name, row.ctrl ? "Ctrl+" : "") << "key " << static_cast<int>(row.key);
        // The two booleans must differ, so a row that fills both texts fails just as one that
        // fills neither.
        EXPECT_NE(row.button.empty(), row.what.empty())
            << name << ": a row either clicks a button or says what it does";
    }
    EXPECT_EQ(frenchKeyName(Key::Z, true), "Ctrl+Z");
    EXPECT_EQ(frenchKeyName(Key::Escape), "Échap");
    EXPECT_EQ(frenchKeyName(Key::V, false, true), "Maj+V");
}

// The keyboard drives every command the toolbar has, and clicks nothing else.
TEST(KeyTable, ClicksEveryPushButtonOfTheToolbarAndNothingElse)
{
    const Toolbar toolbar = makeToolbar();
    // This loop goes from keys to buttons and the next one from buttons to keys. Together they
    // catch a command that names no push button and a push button that no key reaches.
    for (const CommandKey& command : kCommandKeys) {
        const auto button = std::ranges::find(toolbar.Buttons, command.button, &Button::Key);
        ASSERT_NE(button, toolbar.Buttons.end()) << command.button;
        EXPECT_EQ(button->Style, ButtonStyle::Push) << command.button;
    }
    for (const Button& button : toolbar.Buttons) {
        if (button.Style == ButtonStyle::Push) {
            EXPECT_TRUE(std::ranges::any_of(
                kCommandKeys,
                [&button](const CommandKey& command) { return command.button == button.Key; }))
                << button.Key << " has no key";
        }
    }
    // Several keys may click one button, so the comparison is by row: as many command keys as
    // table rows that name a button.
    EXPECT_EQ(kCommandKeys.size(),
              static_cast<std::size_t>(std::ranges::count_if(
                  kKeyTable, [](const KeyRow& row) { return !row.button.empty(); })));
}

struct ExpectedLine {
    KeyGroup group;
    std::vector<std::string> keys;
    std::string what;
    bool command;
};

TEST(KeyList, MakesOneLineOfTheKeysThatDoTheSame)
{
    const ExpectedLine expected[] = {
        {KeyGroup::Commands, {"Espace", "Entrée", "Page suivante"}, "Feu", true},
        {KeyGroup::Commands, {"Retour arrière", "Ctrl+Z", "Page précédente"}, "Annuler", true},
        {KeyGroup::Commands, {"C"}, "Conditions Initiales", true},
        {KeyGroup::Commands, {"Ctrl+Q"}, "Quitter", true},
        {KeyGroup::Aiming, {"↑", "↓"}, std::string(key_texts::kTurnCannon), false},
        {KeyGroup::Dialogs, {"→", "←", "↑", "↓"}, std::string(key_texts::kMoveSlider), false},
        {KeyGroup::Help, {"F1"}, "ouvre ou ferme l’aide", false},
    };
    const std::vector<KeySection> list = keyList();
    for (const ExpectedLine& line : expected) {
        SCOPED_TRACE(line.what);
        const auto section = std::ranges::find(list, line.group, &KeySection::group);
        ASSERT_NE(section, list.end());
        // The whole vector is compared, so the keys must be merged into one line and in this
        // order: "Espace", "Entrée", "Page suivante" for "Feu".
        const auto found = std::ranges::find(section->lines, line.keys, &KeyLine::keys);
        ASSERT_NE(found, section->lines.end());
        EXPECT_EQ(found->what, line.what);
        EXPECT_EQ(found->command, line.command);
    }
}

TEST(KeyList, ListsEveryRowOnceInItsGroupsOrder)
{
    const std::vector<KeySection> list = keyList();
    std::size_t keys = 0;
    for (std::size_t index = 0; index < list.size(); ++index) {
        // Holds while the values of KeyGroup run from 0 without a gap and the sections follow
        // them.
        EXPECT_EQ(static_cast<std::size_t>(list[index].group), index);
        EXPECT_FALSE(list[index].title.empty());
        EXPECT_FALSE(list[index].lines.empty()) << list[index].title;
        for (const KeyLine& line : list[index].lines) {
            keys += line.keys.size();
        }
    }
    // Keys are counted rather than lines because a line can merge several rows: the one for "Feu"
    // adds three.
    EXPECT_EQ(keys, kKeyTable.size());
}

}  // namespace
}  // namespace pimo
