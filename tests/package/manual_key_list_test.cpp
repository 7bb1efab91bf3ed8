// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The manual page's key list, written from the key table: troff reads it
// without a warning and prints every key and every text as the table has them.

#include "manual_key_list.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace pimo::manual {
namespace {

struct Rendered {
    std::string text;  // every run of blanks as one space, as the page reads
    std::string warnings;
};

std::string commandOutput(const std::string& command)
{
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return output;
    }
    std::array<char, 4096> chunk{};
    while (const std::size_t read = std::fread(chunk.data(), 1, chunk.size(), pipe)) {
        output.append(chunk.data(), read);
    }
    pclose(pipe);
    return output;
}

void replaceAll(std::string& text, std::string_view from, std::string_view to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
}

// Spaces of any kind and line ends as single spaces, an ellipsis as the page
// prints it.
std::string oneSpaced(std::string text)
{
    replaceAll(text, "\u00a0", " ");
    replaceAll(text, "\u2026", "...");
    std::string out;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\n' || c == '\t';
        if (!blank || (!out.empty() && out.back() != ' ')) {
            out += blank ? ' ' : c;
        }
    }
    return out;
}

// The page as `man` shows it on DEVICE, in plain text, and what troff says of it.
Rendered rendered(const std::filesystem::path& page, std::string_view device = "utf8")
{
    const std::string groff = "LC_ALL=C.UTF-8 groff -k -man -T" + std::string(device) + " -ww ";
    const std::string quoted = "'" + page.string() + "'";
    return {oneSpaced(commandOutput(groff + "-P-cbou " + quoted + " 2>/dev/null")),
            commandOutput(groff + "-z " + quoted + " 2>&1")};
}

std::filesystem::path pageWith(const std::vector<KeySection>& sections)
{
    const auto page = std::filesystem::temp_directory_path() / "pimo-key-list-test.1";
    std::ofstream out(page);
    out << ".TH PIMO 1\n" << exponentStrings() << ".nh\n.SH TOUCHES\n";
    writeKeyList(out, sections);
    return page;
}

TEST(ManualKeyList, PrintsWhatTroffWouldTakeForItsOwnAsItStands)
{
    const std::vector<KeySection> sections{
        {KeyGroup::Commands,
         "Des \"touches\"",
         ".un point d’abord",
         {{{"Page suivante", "\\", "."}, "a\\b vaut «\u00a0OK\u00a0»", true},
          {{"'"}, "'guillemet d’abord", false},
          {{"F"}, "\u2026fin\u2026 en m.s\u207b\u00b9", false}}},
    };
    const Rendered page = rendered(pageWith(sections));
    EXPECT_EQ(page.warnings, "");
    for (const char* shown :
         {"Des \"touches\"", ".un point d’abord", "Page suivante, \\, .", "A\\b vaut « OK ».",
          "'guillemet d’abord.", "...fin... en m.s\u207b\u00b9."}) {
        EXPECT_NE(page.text.find(shown), std::string::npos) << shown << " in:\n" << page.text;
    }
}

// Each page, in English and in French, as the build writes it.
class ManualPage : public ::testing::TestWithParam<const char*> {
protected:
    static std::filesystem::path page()
    {
        return std::filesystem::path(PIMO_MANUAL_PAGES) / GetParam() / "pimo.1";
    }
};

TEST_P(ManualPage, ListsEveryKeyOfTheKeyTable)
{
    const Rendered shown = rendered(page());
    EXPECT_EQ(shown.warnings, "");
    for (const KeySection& section : keyList()) {
        EXPECT_NE(shown.text.find(oneSpaced(std::string(section.title))), std::string::npos)
            << section.title;
        for (const KeyLine& line : section.lines) {
            // The page makes a sentence of it: a capital first, a full stop last.
            EXPECT_NE(shown.text.find(oneSpaced(line.what.substr(1)) + "."), std::string::npos)
                << line.what;
            std::string keys;
            for (const std::string& key : line.keys) {
                keys += (keys.empty() ? "" : ", ") + key;
            }
            EXPECT_NE(shown.text.find(keys), std::string::npos) << keys;
        }
    }
}

// The field's unit and the ellipsis on a terminal, in the C locale's ASCII,
// and in PostScript, where troff says so when it lacks a glyph.
TEST_P(ManualPage, PrintsTheUnitsOnEveryDevice)
{
    EXPECT_NE(rendered(page()).text.find("25 m.s\u207b\u00b2"), std::string::npos);
    // ASCII has no accents either: only the text is read.
    const Rendered ascii = rendered(page(), "ascii");
    EXPECT_NE(ascii.text.find("25 m.s^-2"), std::string::npos) << ascii.text;
    EXPECT_NE(ascii.text.find("1 m.s^-1"), std::string::npos) << ascii.text;
    EXPECT_EQ(ascii.text.find("\u2026"), std::string::npos);
    EXPECT_EQ(rendered(page(), "ps").warnings, "");
}

INSTANTIATE_TEST_SUITE_P(Languages, ManualPage, ::testing::Values("en", "fr"));

}  // namespace
}  // namespace pimo::manual
