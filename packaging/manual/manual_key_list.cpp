// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "manual_key_list.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace pimo::manual {

namespace {

constexpr std::string_view kNoBreakSpace = "\u00a0";
constexpr std::string_view kEllipsis = "\u2026";

// The superscript characters of units, in troff's names and as plain text.
struct Superscript {
    std::string_view text;
    std::string_view glyph;
    char plain;
};
constexpr std::array<Superscript, 4> kSuperscripts{{
    {"\u207b", "\\[u207B]", '-'},
    {"\u00b9", "\\[S1]", '1'},
    {"\u00b2", "\\[S2]", '2'},
    {"\u00b3", "\\[S3]", '3'},
}};
// The exponents the pages' units have.
constexpr std::array<std::string_view, 5> kExponents{"-1", "-2", "-3", "2", "3"};

const Superscript* superscriptAt(std::string_view text)
{
    for (const Superscript& superscript : kSuperscripts) {
        if (text.starts_with(superscript.text)) {
            return &superscript;
        }
    }
    return nullptr;
}

// Text that troff prints as it stands: its escape character doubled, no-break
// spaces as troff's own, a unit's exponent through the page's string for it,
// the ellipsis as three points that every device
// prints (the terminal in the C locale has no "…"), and no line taken for a
// request.
std::string roffText(std::string_view text)
{
    std::string out;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text.substr(at).starts_with(kNoBreakSpace)) {
            out += "\\ ";
            at += kNoBreakSpace.size() - 1;
        } else if (superscriptAt(text.substr(at)) != nullptr) {
            std::string exponent;
            for (const Superscript* superscript = superscriptAt(text.substr(at));
                 superscript != nullptr; superscript = superscriptAt(text.substr(at))) {
                exponent += superscript->plain;
                at += superscript->text.size();
            }
            out += "\\*[pimo-e" + exponent + "]";
            --at;
        } else if (text.substr(at).starts_with(kEllipsis)) {
            out += ".\\|.\\|.";
            at += kEllipsis.size() - 1;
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

std::string exponentStrings()
{
    std::string strings;
    for (const std::string_view exponent : kExponents) {
        std::string glyphs;
        std::string plain;
        for (const char c : exponent) {
            const auto superscript = std::ranges::find(kSuperscripts, c, &Superscript::plain);
            glyphs += superscript->glyph;
            plain += c == '-' ? std::string("\\-") : std::string(1, c);
        }
        const std::string name = ".ds pimo-e" + std::string(exponent) + " ";
        strings += name + "^" + plain + "\n";
        strings += ".if '\\*[.T]'utf8' " + name + glyphs + "\n";
        strings += ".if t " + name + "\\v'-.4m'\\s-3" + plain + "\\s+3\\v'.4m'\n";
    }
    return strings;
}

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
