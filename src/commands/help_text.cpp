// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands/help_text.h"

#include <algorithm>
#include <cstddef>

#include "commands/help_figures.h"

namespace pimo {

namespace {

// Fills the fields in double braces of the help's HTML with the version, the key list, the
// sighting tables and the reckoned figures. Words from the key list are escaped before any markup
// goes round them, while the version and the figures are written in as they come. The replacements
// run one after the other over the same string, so a field's name inside an inserted text would be
// filled by a later pass.
std::string escaped(std::string_view text)
{
    std::string html;
    // A lower bound only, since an escape is longer than the character it replaces.
    html.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '<':
                html += "&lt;";
                break;
            case '>':
                html += "&gt;";
                break;
            case '&':
                html += "&amp;";
                break;
            case '"':
                html += "&quot;";
                break;
            default:
                html += c;
        }
    }
    return html;
}

// The search goes on behind the inserted value, so a value that contains its own field is not
// replaced again and the loop ends. The field must not be empty: an empty one is found at each
// position, and the loop would not end.
void replaceAll(std::string& text, std::string_view field, std::string_view value)
{
    for (std::size_t at = text.find(field); at != std::string::npos;
         at = text.find(field, at + value.size())) {
        text.replace(at, field.size(), value);
    }
}

// A key cap keeps its words together: "Page suivante" never breaks.
std::string keyCap(const std::string& name)
{
    // Escaping comes first; the other way round, the ampersand of "&nbsp;" would be escaped too
    // and the entity would show as text.
    std::string cap = escaped(name);
    replaceAll(cap, " ", "&nbsp;");
    return "<span class=\"touche\">&nbsp;" + cap + "&nbsp;</span>";
}

std::string lineHtml(const KeyLine& line, bool striped)
{
    std::string caps;
    for (const std::string& key : line.keys) {
        // An ordinary space between two caps lets the line break there, though not inside a cap.
        caps += (caps.empty() ? "" : " ") + keyCap(key);
    }
    return std::string("<tr") + (striped ? " class=\"rayure\"" : "") + "><td class=\"touches\">" +
           caps + "</td><td" + (line.command ? " class=\"nom\"" : "") + ">" + escaped(line.what) +
           "</td></tr>\n";
}

// The target's centre from the muzzle at every cannon position, as two
// tables of a row each for the angle, the distance and the height.
std::string sightingsTables()
{
    // The 19 positions make a table of ten columns, 0 to 9, and one of nine, 10 to 18, where
    // std::min stops the second at the end of the array.
    constexpr std::size_t kColumns = 10;
    const auto sightings = targetSightings();
    std::string html;
    for (std::size_t first = 0; first < sightings.size(); first += kColumns) {
        const std::size_t end = std::min(first + kColumns, sightings.size());
        std::string angles = "<tr><td class=\"entete\">α</td>";
        std::string distances = "<tr class=\"rayure\"><td class=\"entete\"><i>D</i> (m)</td>";
        std::string heights = "<tr><td class=\"entete\"><i>h</i> (m)</td>";
        for (std::size_t i = first; i < end; ++i) {
            angles += "<td>" + std::to_string(sightings[i].degrees) + "°</td>";
            distances += "<td>" + std::to_string(sightings[i].distance) + "</td>";
            heights += "<td>" + std::to_string(sightings[i].below) + "</td>";
        }
        html += "<table class=\"cible\" cellspacing=\"0\">" + angles + "</tr>" + distances +
                "</tr>" + heights + "</tr></table>";
    }
    return html;
}

}  // namespace

std::string keyListHtml(const std::vector<KeySection>& sections)
{
    std::string html = "<table class=\"liste\" width=\"100%\" cellspacing=\"0\">\n";
    for (const KeySection& section : sections) {
        html += "<tr><td class=\"groupe\" colspan=\"2\">" + escaped(section.title) + "</td></tr>\n";
        if (!section.note.empty()) {
            html += "<tr><td colspan=\"2\">" + escaped(section.note) + "</td></tr>\n";
        }
        // Set again for each section, so the first line under a title is striped however many
        // lines the section before had.
        bool striped = true;
        for (const KeyLine& line : section.lines) {
            html += lineHtml(line, striped);
            striped = !striped;
        }
    }
    return html + "</table>\n";
}

std::string filledHelpText(std::string html, std::string_view version)
{
    replaceAll(html, "{{version}}", version);
    replaceAll(html, "{{touches}}", keyListHtml(keyList()));
    replaceAll(html, "{{cible}}", sightingsTables());
    for (const HelpFigure& figure : helpFigures()) {
        replaceAll(html, figure.field, figure.text);
    }
    return html;
}

}  // namespace pimo
