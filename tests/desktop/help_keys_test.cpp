// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keys the window takes are the keys of the key table, and the help lists
// them all from it, as the pupil reads it.

#include "desktop/help/help_keys.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <vector>

#include <QKeyEvent>
#include <QTextDocument>

#include "active_program.h"
#include "desktop/views/key_translation.h"

namespace pimo::desktop {
namespace {

// Every key a keyboard can send: the printable ones and the named ones (arrows,
// pages, function keys, ...), with or without Ctrl, as the core knows them.
std::set<Key> keysTheWindowTakes()
{
    std::vector<int> qtKeys;
    for (int key = Qt::Key_Space; key <= Qt::Key_ydiaeresis; ++key) {
        qtKeys.push_back(key);
    }
    for (int key = Qt::Key_Escape; key <= Qt::Key_Escape + 0xff; ++key) {
        qtKeys.push_back(key);
    }
    std::set<Key> taken;
    for (const int qtKey : qtKeys) {
        for (const Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ControlModifier}) {
            const QKeyEvent event(QEvent::KeyPress, qtKey, modifiers);
            if (const std::optional<KeyDown> press = translateKey(event)) {
                taken.insert(press->key);
            }
        }
    }
    return taken;
}

bool listed(Key key)
{
    return std::ranges::any_of(kKeyTable, [key](const KeyRow& row) { return row.key == key; });
}

TEST(KeyTranslation, TakesTheKeysOfTheKeyListAndNoOther)
{
    const std::set<Key> taken = keysTheWindowTakes();
    for (const Key key : taken) {
        EXPECT_TRUE(listed(key)) << frenchKeyName(key) << " works but is not in the key list";
    }
    for (const KeyRow& row : kKeyTable) {
        // F1 is the window's shortcut, which opens the help wherever the focus is.
        if (row.key != Key::F1) {
            EXPECT_TRUE(taken.contains(row.key))
                << frenchKeyName(row.key) << " is in the key list but does not reach the program";
        }
    }
}

// The help as the pupil reads it, its no-break spaces as plain ones.
QString readText(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    QString text = document.toPlainText();
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    return text;
}

QString plain(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
        .replace(QChar::Nbsp, QLatin1Char(' '));
}

TEST(HelpKeys, ShowEveryGroupAndLineOfTheKeyList)
{
    ActiveProgram program;
    press(program, Qt::Key_F1);
    QString shown = program.help().text()->toPlainText();
    shown.replace(QChar::Nbsp, QLatin1Char(' '));
    for (const KeySection& section : keyList()) {
        EXPECT_TRUE(shown.contains(plain(section.title))) << section.title;
        EXPECT_TRUE(shown.contains(plain(section.note))) << section.note;
        for (const KeyLine& line : section.lines) {
            EXPECT_TRUE(shown.contains(plain(line.what))) << line.what;
            for (const std::string& key : line.keys) {
                EXPECT_TRUE(shown.contains(plain(key))) << key;
            }
        }
    }
}

TEST(HelpKeys, WriteTheTextsAsTheyAre)
{
    const std::vector<KeySection> sections{
        {KeyGroup::Commands,
         "<Touches> & co",
         "",
         {{{"Page suivante", "<"}, "a < b & \"c\"", true}}},
    };
    const QString text = readText(keyListHtml(sections));
    EXPECT_TRUE(text.contains(QStringLiteral("<Touches> & co")));
    EXPECT_TRUE(text.contains(QStringLiteral("a < b & \"c\"")));
    EXPECT_TRUE(text.contains(QStringLiteral(" Page suivante ")));
    EXPECT_TRUE(text.contains(QStringLiteral(" < ")));
}

}  // namespace
}  // namespace pimo::desktop
