// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/help/help_keys.h"

#include <QStringList>

namespace pimo::desktop {

namespace {

// Builds the help's key list as one HTML table in a single string. keyListHtml() walks the
// sections and writes a title row, a note row where there is a note, then a row for each key line
// through lineHtml(), which wraps the keys with keyCap(). The sections' words go through escaped()
// before they enter the markup, so a key such as "<" shows as itself and opens no tag.
QString escaped(const std::string& text)
{
    return QString::fromStdString(text).toHtmlEscaped();
}

QString escaped(std::string_view text)
{
    return escaped(std::string(text));
}

// A key cap keeps its words together: "Page suivante" never breaks.
QString keyCap(const std::string& name)
{
    // The name is escaped before its spaces are replaced; the other way round, the ampersand of
    // each added &nbsp; would be escaped too and show as text.
    return QStringLiteral("<span class=\"touche\">&nbsp;%1&nbsp;</span>")
        .arg(escaped(name).replace(QLatin1Char(' '), QStringLiteral("&nbsp;")));
}

QString lineHtml(const KeyLine& line, bool striped)
{
    QStringList caps;
    for (const std::string& key : line.keys) {
        caps << keyCap(key);
    }
    // One arg() call fills all four places, so a "%1" inside a key's text is not taken for a place
    // to fill.
    return QStringLiteral("<tr%1><td class=\"touches\">%2</td><td%3>%4</td></tr>\n")
        .arg(striped ? QStringLiteral(" class=\"rayure\"") : QString(), caps.join(u' '),
             line.command ? QStringLiteral(" class=\"nom\"") : QString(), escaped(line.what));
}

}  // namespace

QString keyListHtml(const std::vector<KeySection>& sections)
{
    QString html = QStringLiteral("<table class=\"liste\" width=\"100%\" cellspacing=\"0\">\n");
    for (const KeySection& section : sections) {
        html += QStringLiteral("<tr><td class=\"groupe\" colspan=\"2\">%1</td></tr>\n")
                    .arg(escaped(section.title));
        if (!section.note.empty()) {
            html +=
                QStringLiteral("<tr><td colspan=\"2\">%1</td></tr>\n").arg(escaped(section.note));
        }
        // Striping starts afresh in each section, with its first line striped.
        bool striped = true;
        for (const KeyLine& line : section.lines) {
            html += lineHtml(line, striped);
            striped = !striped;
        }
    }
    return html + QStringLiteral("</table>\n");
}

}  // namespace pimo::desktop
