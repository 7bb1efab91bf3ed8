// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line: the program's own options decide, Qt's pass through with
// their values, and anything else is refused with one line in both languages.

#include "desktop/platform/command_line.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace pimo::desktop {
namespace {

// Runs readCommandLine over a table of argument lists, one named test per entry, and checks the
// action it chooses and the wording when it refuses. A further test takes the usage and version
// texts and walks them line by line. Several entries combine arguments, since their order matters:
// an option, a stray word or a value can change how the next argument is read.
struct CommandLineCase {
    const char* name;
    // Without the program's own name: an empty list is a start with no arguments.
    std::vector<std::string_view> arguments;
    CommandLineAction action;
    std::string_view refusalNames;  // the argument the refusal line quotes
};

class ReadingCommandLines : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(ReadingCommandLines, DecidesAsTheFirstOptionOfTheProgramsOwnSays)
{
    const CommandLineCase& example = GetParam();
    const CommandLine command = readCommandLine(example.arguments);
    EXPECT_EQ(command.action, example.action);
    if (example.action == CommandLineAction::Refuse) {
        const std::string& line = command.refusal;
        // The first newline must be the last character, which shows that there is exactly one. An
        // empty refusal would pass here, as both sides would be npos, but the searches below catch
        // it.
        EXPECT_EQ(line.find('\n'), line.size() - 1) << "one line: " << line;
        EXPECT_NE(line.find(" / pimo: "), std::string::npos) << "French, then English: " << line;
        EXPECT_NE(line.find("« " + std::string(example.refusalNames) + " »"), std::string::npos)
            << line;
        EXPECT_NE(line.find("'" + std::string(example.refusalNames) + "'"), std::string::npos)
            << line;
    } else {
        EXPECT_EQ(command.refusal, "");
    }
}

// The lambda at the end makes each entry's name part of its test's name, so names must be unique
// and free of spaces and dashes. In StrayAfterQtOption, xcb is taken as the value of -platform,
// which leaves tir as the argument refused.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, ReadingCommandLines,
    ::testing::Values(
        CommandLineCase{"Nothing", {}, CommandLineAction::Run, ""},
        CommandLineCase{"Help", {"--help"}, CommandLineAction::ShowUsage, ""},
        CommandLineCase{"ShortHelp", {"-h"}, CommandLineAction::ShowUsage, ""},
        CommandLineCase{"Version", {"--version"}, CommandLineAction::ShowVersion, ""},
        CommandLineCase{
            "FirstOwnOptionWins", {"--version", "--help"}, CommandLineAction::ShowVersion, ""},
        CommandLineCase{"QtOptionsPass",
                        {"-platform", "offscreen", "--display", ":7", "-reverse"},
                        CommandLineAction::Run,
                        ""},
        CommandLineCase{
            "QtOptionsBeforeHelp", {"-style=fusion", "-h"}, CommandLineAction::ShowUsage, ""},
        // A Qt option's value is never read as the program's own option.
        CommandLineCase{
            "ValueThatLooksLikeAnOption", {"-qwindowtitle", "--help"}, CommandLineAction::Run, ""},
        CommandLineCase{"Unknown", {"--aide"}, CommandLineAction::Refuse, "--aide"},
        CommandLineCase{"HelpWithAValue", {"--help=all"}, CommandLineAction::Refuse, "--help=all"},
        CommandLineCase{"ShortOptionsTogether", {"-hv"}, CommandLineAction::Refuse, "-hv"},
        CommandLineCase{"UnknownBeforeHelp", {"-x", "--help"}, CommandLineAction::Refuse, "-x"},
        CommandLineCase{"Stray", {"lecon.pimo"}, CommandLineAction::Refuse, "lecon.pimo"},
        CommandLineCase{
            "StrayAfterQtOption", {"-platform", "xcb", "tir"}, CommandLineAction::Refuse, "tir"},
        CommandLineCase{"Dash", {"-"}, CommandLineAction::Refuse, "-"},
        CommandLineCase{
            "QtOptionWithoutItsValue", {"-platform"}, CommandLineAction::Refuse, "-platform"}),
    [](const ::testing::TestParamInfo<CommandLineCase>& info) { return info.param.name; });

// Every line in French, then in English; the version's first line is the name alone.
void expectBothLanguages(std::string_view text, std::size_t from)
{
    // Without a final newline the last find would return npos, end + 1 would wrap to 0 and the
    // loop would start over for ever.
    ASSERT_TRUE(text.ends_with('\n')) << text;
    std::size_t start = 0;
    for (std::size_t index = 0; start < text.size(); ++index) {
        const std::size_t end = text.find('\n', start);
        const std::string_view line = text.substr(start, end - start);
        if (index >= from) {
            EXPECT_NE(line.find(" / "), std::string_view::npos) << line;
        }
        start = end + 1;
    }
}

TEST(CommandLine, PrintsUsageAndVersionInBothLanguages)
{
    const std::string usage = usageText();
    const std::string version = versionText();
    expectBothLanguages(usage, 0);
    expectBothLanguages(version, 1);
    EXPECT_NE(usage.find("--help"), std::string::npos);
    EXPECT_NE(usage.find("--version"), std::string::npos);
    // The newline after the version completes the match: without it, an expected 1.2 would also
    // accept 1.20.
    EXPECT_TRUE(version.starts_with(std::string("Pimo ") + PIMO_EXPECTED_VERSION + "\n"))
        << version;
    EXPECT_NE(version.find("GPL-3.0-or-later"), std::string::npos);
}

}  // namespace
}  // namespace pimo::desktop
