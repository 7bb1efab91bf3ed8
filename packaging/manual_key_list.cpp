// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "manual_key_list.h"

#include <cctype>
#include <string>

namespace pimo::manual {

namespace {

constexpr std::string_view kNoBreakSpace = "\u00a0";

// Text that troff prints as it stands: its escape character doubled, no-break
// spaces as troff's own, and no line taken for a request.
std::string roffText(std::string_view text)
{
    std::string out;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text.substr(at).starts_with(kNoBreakSpace)) {
            out += "\\ ";
            at += kNoBreakSpace.size() - 1;
        } else if (text[at] == '\\') {
            out += "\\e";
        } else {
            out += text[at];
        }
    }
    return out.starts_with('.') || out.starts_with('\'') ? "\\&" + out : out;
}

// A macro's argument, quoted, so that a key of two words stays one.
std::string roffArgument(std::string_view text)
{
    std::string quoted;
    for (const char c : roffText(text)) {
        quoted += c == '"' ? std::string("\\(dq") : std::string(1, c);
    }
    return '"' + quoted + '"';
}

// A manual page says what a key does as a sentence.
std::string sentence(std::string text)
{
    if (!text.empty() && std::islower(static_cast<unsigned char>(text.front())) != 0) {
        text.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
    }
    return text + ".";
}

}  // namespace

void writeKeyList(std::ostream& out, const std::vector<KeySection>& sections)
{
    for (const KeySection& section : sections) {
        out << ".SS " << roffArgument(section.title) << '\n';
        if (!section.note.empty()) {
            out << roffText(section.note) << '\n';
        }
        for (const KeyLine& line : section.lines) {
            out << ".TP\n.BR";
            for (std::size_t index = 0; index < line.keys.size(); ++index) {
                out << (index == 0 ? " " : R"( ", " )") << roffArgument(line.keys[index]);
            }
            out << '\n' << roffText(sentence(line.what)) << '\n';
        }
    }
}

}  // namespace pimo::manual
