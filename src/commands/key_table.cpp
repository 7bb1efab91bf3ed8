// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands/key_table.h"

#include <utility>

#include "range/designs.h"

namespace pimo {

namespace {

// Names the keys in French and searches the key table in three ways: for the row of a key pressed
// on the scene, for the key of a scene command, and for the help's list of keys by group. The
// searches take the first row that fits, so the order of the rows decides which key a command is
// named by. That order also decides which keys share a line of the help. Nothing here changes the
// scene's state.
constexpr auto kKeyNames = std::to_array<std::pair<Key, std::string_view>>({
    {Key::Space, "Espace"},
    {Key::Enter, "Entrée"},
    {Key::PageDown, "Page suivante"},
    {Key::PageUp, "Page précédente"},
    {Key::Backspace, "Retour arrière"},
    {Key::Delete, "Suppr"},
    {Key::Escape, "Échap"},
    {Key::Up, "↑"},
    {Key::Down, "↓"},
    {Key::Left, "←"},
    {Key::Right, "→"},
    {Key::A, "A"},
    {Key::C, "C"},
    {Key::G, "G"},
    {Key::P, "P"},
    {Key::Q, "Q"},
    {Key::S, "S"},
    {Key::T, "T"},
    {Key::V, "V"},
    {Key::Z, "Z"},

    {Key::Period, "point"},
    {Key::R, "R"},
    {Key::M, "M"},
    {Key::F1, "F1"},
    {Key::Home, "Début"},
    {Key::End, "Fin"},
    {Key::Digit0, "0"},
    {Key::Digit1, "1"},
    {Key::Digit2, "2"},
    {Key::Digit3, "3"},
    {Key::Digit4, "4"},
    {Key::Digit5, "5"},
    {Key::Digit6, "6"},
    {Key::Digit7, "7"},
    {Key::Digit8, "8"},
    {Key::Digit9, "9"},
    {Key::DecimalSeparator, "virgule"},
    {Key::OtherCharacter, "tout autre caractère"},
});

// The help's words for one group of keys. The group is stored, though it equals the entry's index,
// so that groupsInOrder can check the place.
struct GroupText {
    KeyGroup group;
    std::string_view title;
    std::string_view note;
};

constexpr auto kGroups = std::to_array<GroupText>({
    {KeyGroup::Commands, "Les commandes",
     "Chaque touche fait ce que fait un clic sur son bouton, et rien quand le bouton est "
     "grisé\u00a0; gardée enfoncée, elle ne donne sa commande qu’une fois. Pendant que l’on fait "
     "glisser le canon ou la flèche à la souris, seule celle de «\u00a0Quitter\u00a0» agit."},
    {KeyGroup::Aiming, "Viser",
     "Les flèches se répètent quand on les garde enfoncées, mais n’agissent ni pendant un vol, "
     "ni tant que les graphes sont ouverts."},
    {KeyGroup::Motion, "Lire le mouvement",
     "La souris immobile sur un point tracé en donne, dans une bulle, l’instant, la position et "
     "la vitesse\u00a0; le clic droit sur la scène ouvre le menu «\u00a0Vecteurs vitesse\u00a0», "
     "«\u00a0Variations de vitesse\u00a0», «\u00a0Règle\u00a0», «\u00a0Copier les données\u00a0», "
     "«\u00a0Enregistrer "
     "les données…\u00a0»."},
    {KeyGroup::Clock, "Le temps du vol",
     "Pour regarder un instant du vol\u00a0: la pause et le pas n’agissent que pendant un vol ou "
     "une explosion\u00a0; la pause et le ralenti agissent aussi quand une fenêtre de réglage "
     "est ouverte, où le point écrit la virgule. Le ralenti ne change que l’allure, ni les points "
     "ni les calculs."},
    {KeyGroup::Dialogs, "Dans une fenêtre de réglage",
     "La fenêtre de devant prend le clavier. Le curseur suit la valeur tapée\u00a0; après la "
     "virgule, «\u00a0OK\u00a0» arrondit à la position du curseur la plus proche (47,5 donne "
     "48). Une valeur tapée hors des bornes du curseur n’est pas prise\u00a0: la borne la plus "
     "proche s’affiche un instant en rouge."},
    {KeyGroup::Help, "L’aide",
     "Tant qu’elle est ouverte, les touches de la scène n’agissent pas, sauf celle de "
     "«\u00a0Quitter\u00a0»."},
});

// Evaluated by the compiler: entry 0 must hold the group of value 0, entry 1 that of value 1, and
// so on. Two entries swapped, or one put in at the wrong place, stop the build.
constexpr bool groupsInOrder()
{
    for (std::size_t index = 0; index < kGroups.size(); ++index) {
        if (static_cast<std::size_t>(kGroups[index].group) != index) {
            return false;
        }
    }
    return true;
}
static_assert(groupsInOrder(), "one text per key group, in the groups' order");

// What a row says: its button's name, as its tool tip gives it, or its own text.
std::string whatRowDoes(const KeyRow& row, const Toolbar& toolbar)
{
    return row.button.empty() ? std::string(row.what) : toolbar.button(row.button).ToolTipText;
}

}  // namespace

// Ctrl comes before Shift: Key::Z with both gives "Ctrl+Maj+Z".
std::string frenchKeyName(Key key, bool ctrl, bool shift)
{
    const auto* found = std::find_if(kKeyNames.begin(), kKeyNames.end(),
                                     [key](const auto& name) { return name.first == key; });
    // A key without an entry in kKeyNames gets an empty name, which leaves the prefixes alone; a
    // key added to the table needs its name there too.
    const std::string name = found == kKeyNames.end() ? "" : std::string(found->second);
    return std::string(ctrl ? "Ctrl+" : "") + (shift ? "Maj+" : "") + name;
}

// The result points into kKeyTable, so the caller does not own it; it is null when no row fits.
const KeyRow* sceneKeyRow(Key key, bool ctrl, bool shift)
{
    const auto* found = std::find_if(kKeyTable.begin(), kKeyTable.end(), [=](const KeyRow& row) {
        // Only the motion's keys look at Shift.
        const bool shiftMatches = row.shift == shift || row.group != KeyGroup::Motion;
        // Ctrl must match in each group, so a key pressed with Ctrl never falls back on its plain
        // row. Rows without a scene command are passed over.
        return row.scene && row.key == key && row.ctrl == ctrl && shiftMatches;
    });
    return found == kKeyTable.end() ? nullptr : &*found;
}

std::string sceneKeyName(SceneCommand command)
{
    // When several keys give the same command, the menu shows the one whose row comes first.
    const auto* found = std::find_if(kKeyTable.begin(), kKeyTable.end(),
                                     [command](const KeyRow& row) { return row.scene == command; });
    if (found == kKeyTable.end()) {
        return {};
    }
    // A menu writes the point's own mark where a sentence names it.
    return found->key == Key::Period ? std::string(".")
                                     : frenchKeyName(found->key, found->ctrl, found->shift);
}

std::vector<KeySection> keyList()
{
    // A toolbar made for this call and read only for its tool tips, so the list needs no Canon.
    const Toolbar toolbar = makeToolbar();
    std::vector<KeySection> sections;
    for (const GroupText& group : kGroups) {
        KeySection section{group.group, group.title, group.note, {}};
        const KeyRow* previous = nullptr;
        for (const KeyRow& row : kKeyTable) {
            if (row.group != group.group) {
                continue;
            }
            // Only neighbours within the group are joined: two successive rows with the same
            // button and text become one line with two key caps, while a different row between
            // them would give two lines. Both fields are compared because rows without a button
            // all have the same empty one.
            const bool same =
                previous != nullptr && previous->button == row.button && previous->what == row.what;
            if (!same) {
                section.lines.push_back({{}, whatRowDoes(row, toolbar), !row.button.empty()});
            }
            // There is a line to add to even at the group's first row: previous is null there, so
            // one has just been pushed.
            section.lines.back().keys.push_back(frenchKeyName(row.key, row.ctrl, row.shift));
            previous = &row;
        }
        sections.push_back(std::move(section));
    }
    return sections;
}

}  // namespace pimo
