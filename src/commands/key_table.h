// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "commands/clock_commands.h"
#include "commands/motion_commands.h"
#include "range/keys.h"

namespace pimo {

// The keys the program answers, whatever keyboard or presenter's remote sends them.
enum class Key : std::uint8_t {
    Space,
    Enter,
    PageDown,  // "Page suivante", a remote's "next"
    PageUp,    // "Page précédente", a remote's "back"
    Backspace,
    Delete,
    Escape,
    Up,
    Down,
    Left,
    Right,
    A,
    C,
    G,
    P,
    Q,
    S,
    T,
    V,
    Z,
    Period,  // the point, which also writes the separator in a dialog
    R,
    M,
    F1,
    Home,  // "Début"
    End,   // "Fin"
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    DecimalSeparator,  // the comma
    OtherCharacter,    // any other key that writes a character: "-", "e", "é"
};

// Whether a key writes a character where text is typed: a letter, the space,
// any other character; not the digits and separators, which a dialog takes.
[[nodiscard]] constexpr bool typesCharacter(Key key)
{
    return key == Key::Space || (key >= Key::A && key <= Key::Z) || key == Key::R ||
           key == Key::M || key == Key::OtherCharacter;
}

// The digit a key types, if it types one.
[[nodiscard]] constexpr std::optional<char> digitOf(Key key)
{
    if (key < Key::Digit0 || key > Key::Digit9) {
        return std::nullopt;
    }
    return static_cast<char>('0' + (static_cast<int>(key) - static_cast<int>(Key::Digit0)));
}

// What a key does in the open dialog in front.
enum class DialogKeyAction : std::uint8_t {
    None,             // the row is not a dialog's
    SmallChangeDown,  // the slider down by its small change, by its large one with Ctrl
    SmallChangeUp,
    LargeChangeDown,  // the slider down by its large change
    LargeChangeUp,
    ToMinimum,  // the slider at its least value
    ToMaximum,
    TypeDigit,  // into the value label
    TypeSeparator,
    RefuseCharacter,  // a character the value cannot take: the label shows red a moment
    EraseTyped,       // the last typed character
    Ok,               // "OK", which a typed value reaches as a click's does
    Cancel,           // drops a typed value, else "Annuler"
};

// Where a key acts, in the order the key list tells them.
enum class KeyGroup : std::uint8_t { Commands, Aiming, Motion, Clock, Dialogs, Help };

// A command that the scene's context menu offers too.
using SceneCommand = std::variant<MotionCommand, ClockCommand>;

// Where a key's command stands in the scene's context menu: its title, whether
// it is ticked while on, and whether a line sets it apart from the entry above.
struct MenuPlace {
    std::string_view title;
    bool checkable = false;
    bool lineAbove = false;
};

// One key of the key table: the key, with Ctrl or not, where it acts, and what
// it does there: it clicks `button`, runs `scene`'s command, or does what
// `what` says in French, in a dialog by its `dialog` action. Only the motion's
// keys look at Shift. A row with a `menu` place gives the scene's context menu
// an entry, in the table's order. Successive rows of a group that do the same
// make one line of the key list. The help and the manual page list the keys
// from this table; a key that a feature adds is a row here.
struct KeyRow {
    KeyGroup group;
    Key key;
    bool ctrl = false;
    bool shift = false;
    std::string_view button = {};
    std::string_view what = {};
    DialogKeyAction dialog = DialogKeyAction::None;
    std::optional<SceneCommand> scene = {};
    std::optional<MenuPlace> menu = {};
};

namespace key_texts {

inline constexpr std::string_view kTurnCannon = "lève ou abaisse le canon de 5°";
inline constexpr std::string_view kChangeSpeed =
    "augmente ou diminue la vitesse initiale de 1\u00a0m.s⁻¹, de 10 avec Ctrl, dans les "
    "limites de sa fenêtre de réglage";
inline constexpr std::string_view kMoveSlider = "déplace son curseur, à grands pas avec Ctrl";
inline constexpr std::string_view kPageSlider = "déplace son curseur à grands pas";
inline constexpr std::string_view kTypeValue =
    "tapent une valeur, que «\u00a0OK\u00a0» prend si elle tient entre les bornes du curseur";
inline constexpr std::string_view kScrollHelp = "fait défiler le texte";

}  // namespace key_texts

inline constexpr auto kKeyTable = std::to_array<KeyRow>({
    {.group = KeyGroup::Commands, .key = Key::Space, .button = keys::kFeu},
    {.group = KeyGroup::Commands, .key = Key::Enter, .button = keys::kFeu},
    {.group = KeyGroup::Commands, .key = Key::PageDown, .button = keys::kFeu},
    {.group = KeyGroup::Commands, .key = Key::T, .button = keys::kTrace},
    {.group = KeyGroup::Commands, .key = Key::A, .button = keys::kAxes},
    {.group = KeyGroup::Commands, .key = Key::Backspace, .button = keys::kAnnuler},
    {.group = KeyGroup::Commands, .key = Key::Z, .ctrl = true, .button = keys::kAnnuler},
    {.group = KeyGroup::Commands, .key = Key::PageUp, .button = keys::kAnnuler},
    {.group = KeyGroup::Commands, .key = Key::Delete, .button = keys::kEffacer},
    {.group = KeyGroup::Commands, .key = Key::G, .button = keys::kGraphes},
    {.group = KeyGroup::Commands, .key = Key::C, .button = keys::kCondini},
    {.group = KeyGroup::Commands, .key = Key::Q, .ctrl = true, .button = keys::kQuitter},

    {.group = KeyGroup::Aiming, .key = Key::Up, .what = key_texts::kTurnCannon},
    {.group = KeyGroup::Aiming, .key = Key::Down, .what = key_texts::kTurnCannon},
    {.group = KeyGroup::Aiming, .key = Key::Right, .what = key_texts::kChangeSpeed},
    {.group = KeyGroup::Aiming, .key = Key::Left, .what = key_texts::kChangeSpeed},

    {.group = KeyGroup::Motion,
     .key = Key::V,
     .what = "montre ou cache les vecteurs vitesse des points tracés et du boulet",
     .scene = MotionCommand::VelocityArrows,
     .menu = MenuPlace{.title = "Vecteurs vitesse", .checkable = true}},
    {.group = KeyGroup::Motion,
     .key = Key::V,
     .shift = true,
     .what = "montre ou cache la variation de vitesse d’un point au suivant",
     .scene = MotionCommand::VelocityChanges,
     .menu = MenuPlace{.title = "Variations de vitesse", .checkable = true}},
    {.group = KeyGroup::Motion,
     .key = Key::M,
     .what = "montre ou cache la règle, qui mesure Δx, Δz et la distance d’un point à un autre "
             "de la scène\u00a0; tant qu’elle est montrée, un appui sur la scène mesure",
     .scene = MotionCommand::Ruler,
     .menu = MenuPlace{.title = "Règle", .checkable = true, .lineAbove = true}},
    {.group = KeyGroup::Motion,
     .key = Key::Escape,
     .what = "cache la règle",
     .scene = MotionCommand::HideRuler},
    {.group = KeyGroup::Motion,
     .key = Key::C,
     .ctrl = true,
     .what = "copie les données des points pour un tableur\u00a0; dans les graphes, copie le "
             "graphe",
     .scene = MotionCommand::CopyData,
     .menu = MenuPlace{.title = "Copier les données", .lineAbove = true}},
    {.group = KeyGroup::Motion,
     .key = Key::S,
     .ctrl = true,
     .what = "enregistre les données des points en CSV\u00a0; dans les graphes, enregistre le "
             "graphe en SVG, PNG ou PDF",
     .scene = MotionCommand::SaveData,
     .menu = MenuPlace{.title = "Enregistrer les données…"}},
    {.group = KeyGroup::Motion,
     .key = Key::P,
     .ctrl = true,
     .what = "dans les graphes, imprime le graphe",
     .scene = MotionCommand::PrintPlot},

    {.group = KeyGroup::Clock,
     .key = Key::P,
     .what = "met le vol en pause, ou le reprend au même instant",
     .scene = ClockCommand::Pause,
     .menu = MenuPlace{.title = "Pause", .checkable = true, .lineAbove = true}},
    {.group = KeyGroup::Clock,
     .key = Key::Period,
     .what = "pendant la pause, fait avancer le vol d’un seul pas",
     .scene = ClockCommand::Step,
     .menu = MenuPlace{.title = "Pas suivant"}},
    {.group = KeyGroup::Clock,
     .key = Key::R,
     .what = "fait passer le vol au ralenti, au quart de son allure, ou lui rend son allure",
     .scene = ClockCommand::SlowMotion},

    {.group = KeyGroup::Dialogs,
     .key = Key::Right,
     .what = key_texts::kMoveSlider,
     .dialog = DialogKeyAction::SmallChangeUp},
    {.group = KeyGroup::Dialogs,
     .key = Key::Left,
     .what = key_texts::kMoveSlider,
     .dialog = DialogKeyAction::SmallChangeDown},
    {.group = KeyGroup::Dialogs,
     .key = Key::Up,
     .what = key_texts::kMoveSlider,
     .dialog = DialogKeyAction::SmallChangeUp},
    {.group = KeyGroup::Dialogs,
     .key = Key::Down,
     .what = key_texts::kMoveSlider,
     .dialog = DialogKeyAction::SmallChangeDown},
    {.group = KeyGroup::Dialogs,
     .key = Key::PageDown,
     .what = key_texts::kPageSlider,
     .dialog = DialogKeyAction::LargeChangeUp},
    {.group = KeyGroup::Dialogs,
     .key = Key::PageUp,
     .what = key_texts::kPageSlider,
     .dialog = DialogKeyAction::LargeChangeDown},
    {.group = KeyGroup::Dialogs,
     .key = Key::Home,
     .what = "mène son curseur à sa plus petite valeur",
     .dialog = DialogKeyAction::ToMinimum},
    {.group = KeyGroup::Dialogs,
     .key = Key::End,
     .what = "mène son curseur à sa plus grande valeur",
     .dialog = DialogKeyAction::ToMaximum},
    {.group = KeyGroup::Dialogs,
     .key = Key::Digit0,
     .what = key_texts::kTypeValue,
     .dialog = DialogKeyAction::TypeDigit},
    {.group = KeyGroup::Dialogs,
     .key = Key::Digit1,
     .what = key_texts::kTypeValue,
     .dialog = DialogKeyAction::TypeDigit},
    {.group = KeyGroup::Dialogs,
     .key = Key::Digit2,
     .what = key_texts::kTypeValue,
     .dialog = DialogKeyAction::TypeDigit},
    {.group = KeyGroup::Dialogs,
     .key = Key::Digit3,
     .what = key_texts::kTypeValue,
     .dialog = DialogKeyAction::TypeDigit},
    {.group = KeyGroup::Dialogs,
     .key = Key::Digit4,
     .what = key_texts::kTypeValue,
     .dialog = DialogKeyAction::TypeDigit},
    {.group = KeyGroup::Dialogs,
     .key = Key::Digit5,
     .what = key_texts::kTypeValue,
     .dialog = DialogKeyAction::TypeDigit},
    {.group = KeyGroup::Dialogs,
     .key = Key::Digit6,
     .what = key_texts::kTypeValue,
     .dialog = DialogKeyAction::TypeDigit},
    {.group = KeyGroup::Dialogs,
     .key = Key::Digit7,
     .what = key_texts::kTypeValue,
     .dialog = DialogKeyAction::TypeDigit},
    {.group = KeyGroup::Dialogs,
     .key = Key::Digit8,
     .what = key_texts::kTypeValue,
     .dialog = DialogKeyAction::TypeDigit},
    {.group = KeyGroup::Dialogs,
     .key = Key::Digit9,
     .what = key_texts::kTypeValue,
     .dialog = DialogKeyAction::TypeDigit},
    {.group = KeyGroup::Dialogs,
     .key = Key::DecimalSeparator,
     .what = key_texts::kTypeValue,
     .dialog = DialogKeyAction::TypeSeparator},
    {.group = KeyGroup::Dialogs,
     .key = Key::Period,
     .what = key_texts::kTypeValue,
     .dialog = DialogKeyAction::TypeSeparator},
    {.group = KeyGroup::Dialogs,
     .key = Key::OtherCharacter,
     .what = "n’est pas pris\u00a0: la valeur s’affiche un instant en rouge",
     .dialog = DialogKeyAction::RefuseCharacter},
    {.group = KeyGroup::Dialogs,
     .key = Key::Backspace,
     .what = "efface le dernier chiffre tapé",
     .dialog = DialogKeyAction::EraseTyped},
    {.group = KeyGroup::Dialogs,
     .key = Key::Enter,
     .what = "vaut «\u00a0OK\u00a0»",
     .dialog = DialogKeyAction::Ok},
    {.group = KeyGroup::Dialogs,
     .key = Key::Escape,
     .what = "efface la valeur tapée, sinon vaut «\u00a0Annuler\u00a0»",
     .dialog = DialogKeyAction::Cancel},

    {.group = KeyGroup::Help, .key = Key::F1, .what = "ouvre ou ferme l’aide"},
    {.group = KeyGroup::Help, .key = Key::Escape, .what = "ferme l’aide"},
    {.group = KeyGroup::Help, .key = Key::Down, .what = key_texts::kScrollHelp},
    {.group = KeyGroup::Help, .key = Key::Up, .what = key_texts::kScrollHelp},
    {.group = KeyGroup::Help, .key = Key::PageDown, .what = key_texts::kScrollHelp},
    {.group = KeyGroup::Help, .key = Key::PageUp, .what = key_texts::kScrollHelp},
    {.group = KeyGroup::Help, .key = Key::Space, .what = key_texts::kScrollHelp},
});

// A key that gives a toolbar command: it clicks that button.
struct CommandKey {
    Key key = Key::Space;
    bool ctrl = false;
    std::string_view button;
};

// The rows of the key table that click a button.
inline constexpr auto kCommandKeys = [] {
    constexpr auto kCount = static_cast<std::size_t>(std::count_if(
        kKeyTable.begin(), kKeyTable.end(), [](const KeyRow& row) { return !row.button.empty(); }));
    std::array<CommandKey, kCount> commands{};
    std::size_t next = 0;
    for (const KeyRow& row : kKeyTable) {
        if (!row.button.empty()) {
            commands.at(next++) = {row.key, row.ctrl, row.button};
        }
    }
    return commands;
}();

// An entry of the scene's context menu, with the key that gives the same command.
struct SceneMenuEntry {
    MenuPlace place;
    SceneCommand command;
    Key key;
    bool ctrl;
    bool shift;
};

// The scene's context menu, top to bottom: the rows of the key table that have a place in it.
inline constexpr auto kSceneMenu = [] {
    constexpr auto kCount = static_cast<std::size_t>(
        std::count_if(kKeyTable.begin(), kKeyTable.end(),
                      [](const KeyRow& row) { return row.menu.has_value(); }));
    std::array<SceneMenuEntry, kCount> entries{};
    std::size_t next = 0;
    for (const KeyRow& row : kKeyTable) {
        if (row.menu && row.scene) {
            entries.at(next++) = {*row.menu, *row.scene, row.key, row.ctrl, row.shift};
        }
    }
    return entries;
}();

// The row of the key table whose command `key` gives on the scene, if any.
[[nodiscard]] const KeyRow* sceneKeyRow(Key key, bool ctrl, bool shift);

// The key as written on a French keyboard: "Entrée", "↑", "Ctrl+Z", "Maj+V".
[[nodiscard]] std::string frenchKeyName(Key key, bool ctrl = false, bool shift = false);

// The key that gives a scene command, as the menus show it beside the command: "Maj+V".
[[nodiscard]] std::string sceneKeyName(SceneCommand command);

// One line of the key list: the keys that do the same, and what they do; a
// command's line says the name of its button.
struct KeyLine {
    std::vector<std::string> keys;
    std::string what;
    bool command = false;
};

// One group of the key list, with its title and a sentence that holds for all its keys.
struct KeySection {
    KeyGroup group;
    std::string_view title;
    std::string_view note;
    std::vector<KeyLine> lines;
};

// The key table as the help and the manual page list it: its groups in their
// order, each with its lines in the table's order.
[[nodiscard]] std::vector<KeySection> keyList();

}  // namespace pimo
