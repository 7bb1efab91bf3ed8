// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The X server a DISPLAY value reaches, one spelling for each server.

#include "desktop/platform/display_name.h"

#include <gtest/gtest.h>

namespace pimo::desktop {
namespace {

// Feeds one DISPLAY value per table row to serverOfDisplay and compares the answer with the
// spelling the row expects. The fixture adds no state: gtest hands the row to the single test body
// through GetParam, so covering another spelling takes a new row only. The row's name becomes the
// test's name and its display value is what a failure prints.
struct SpellingCase {
    const char* name;
    const char* display;
    const char* server;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of SpellingCase.
// The quotes keep the empty value visible.
void PrintTo(const SpellingCase& c, std::ostream* out)
{
    *out << '"' << c.display << '"';
}

class ServerOfDisplay : public ::testing::TestWithParam<SpellingCase> {};

TEST_P(ServerOfDisplay, GivesOneSpellingForEachServer)
{
    EXPECT_EQ(serverOfDisplay(GetParam().display), GetParam().server);
}

// Local forms lose host, path, screen and leading zeros: "/tmp/.X11-unix/X119.0" and ":0119" both
// give ":119". A named host stays, in lower case. A value with no valid display or screen number,
// such as ":0.x", comes back as given.
INSTANTIATE_TEST_SUITE_P(
    Spellings, ServerOfDisplay,
    ::testing::Values(SpellingCase{"Local", ":119", ":119"},
                      SpellingCase{"LocalScreen", ":119.0", ":119"},
                      SpellingCase{"LocalOtherScreen", ":119.2", ":119"},
                      SpellingCase{"UnixHost", "unix:119", ":119"},
                      SpellingCase{"UnixHostScreen", "unix:119.1", ":119"},
                      SpellingCase{"UnixProtocol", "unix/:119", ":119"},
                      SpellingCase{"UnixProtocolAnyHost", "unix/box:119", ":119"},
                      SpellingCase{"SocketPath", "/tmp/.X11-unix/X119", ":119"},
                      SpellingCase{"SocketPathScreen", "/tmp/.X11-unix/X119.0", ":119"},
                      SpellingCase{"LeadingZero", ":0119", ":119"},
                      SpellingCase{"LocalhostIsTcp", "localhost:119", "localhost:119"},
                      SpellingCase{"LocalhostScreen", "localhost:10.0", "localhost:10"},
                      SpellingCase{"TcpProtocol", "tcp/localhost:10", "localhost:10"},
                      SpellingCase{"HostInLowerCase", "Salle-B.lan:2", "salle-b.lan:2"},
                      SpellingCase{"Ipv6Host", "::1:0", "::1:0"},
                      SpellingCase{"OtherSocketPath", "/run/x/display.sock", "/run/x/display.sock"},
                      SpellingCase{"NoNumber", "unix:", "unix:"},
                      SpellingCase{"BadScreen", ":0.x", ":0.x"},
                      SpellingCase{"NoColon", "salle-b", "salle-b"}, SpellingCase{"Empty", "", ""}),
    [](const ::testing::TestParamInfo<SpellingCase>& info) { return info.param.name; });

}  // namespace
}  // namespace pimo::desktop
