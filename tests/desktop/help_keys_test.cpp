// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keys the window takes are the keys of the key table, and the help lists
// them all from it, as the pupil reads it.

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include <QKeyEvent>
#include <QTextDocument>

#include "active_program.h"
#include "commands/help_text.h"
#include "desktop/views/key_translation.h"

namespace pimo::desktop {
namespace {

// Every key a keyboard can send: the printable ones and the named ones (arrows,
// pages, function keys, ...), with or without Ctrl, as the core knows them.
std::set<Key> keysTheWindowTakes()
{
    // The printable keys write their own character, as a keyboard's do.
    std::vector<std::pair<int, QString>> qtKeys;
    for (int key = Qt::Key_Space; key <= Qt::Key_ydiaeresis; ++key) {
        qtKeys.emplace_back(key, QString(QChar(key)).toLower());
    }
    for (int key = Qt::Key_Escape; key <= Qt::Key_Escape + 0xff; ++key) {
        qtKeys.emplace_back(key, QString());
    }
    std::set<Key> taken;
    for (const auto& [qtKey, text] : qtKeys) {
        for (const Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ControlModifier}) {
            const QKeyEvent event(QEvent::KeyPress, qtKey, modifiers, text);
            if (const std::optional<KeyDown> press = translateKey(event)) {
                taken.insert(press->key);
            }
        }
    }
    return taken;
}

TEST(KeyTranslation, HandsOnACharacterThatNoKeyNamesAndNothingWithCtrl)
{
    struct Case {
        int qtKey;
        const char* text;
        Qt::KeyboardModifiers modifiers;
        std::optional<Key> key;
    };
    const Case cases[] = {
        {Qt::Key_Minus, "-", Qt::NoModifier, Key::OtherCharacter},
        {Qt::Key_E, "e", Qt::NoModifier, Key::OtherCharacter},
        {Qt::Key_Eacute, "é", Qt::NoModifier, Key::OtherCharacter},
        {Qt::Key_Plus, "+", Qt::KeypadModifier, Key::OtherCharacter},
        {Qt::Key_E, "\x05", Qt::ControlModifier, std::nullopt},
        {Qt::Key_Comma, ",", Qt::NoModifier, Key::DecimalSeparator},
        {Qt::Key_6, "6", Qt::ShiftModifier, Key::Digit6},
        {Qt::Key_F5, "", Qt::NoModifier, std::nullopt},
    };
    for (const Case& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.qtKey, c.modifiers, QString::fromUtf8(c.text));
        const std::optional<KeyDown> press = translateKey(event);
        EXPECT_EQ(press.has_value(), c.key.has_value()) << c.text;
        if (press && c.key) {
            EXPECT_EQ(press->key, *c.key) << c.text;
        }
    }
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
    const QString text = readText(QString::fromStdString(keyListHtml(sections)));
    EXPECT_TRUE(text.contains(QStringLiteral("<Touches> & co")));
    EXPECT_TRUE(text.contains(QStringLiteral("a < b & \"c\"")));
    EXPECT_TRUE(text.contains(QStringLiteral(" Page suivante ")));
    EXPECT_TRUE(text.contains(QStringLiteral(" < ")));
}

}  // namespace
}  // namespace pimo::desktop
