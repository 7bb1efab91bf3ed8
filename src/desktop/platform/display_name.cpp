// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/platform/display_name.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace pimo::desktop {

namespace {

// Reduces a display string to one server key, in stages. A socket path under this folder is tried
// first, and other absolute paths come back untouched. The rest is cut at its last slash into
// protocol and address, then at the last colon into host and numbers. When the numbers do not
// parse, serverOfDisplay returns its input unchanged. Numbers that do are printed afresh, so
// ":007" gives ":7".
constexpr std::string_view kLocalSocketFolder = "/tmp/.X11-unix/X";

// A display or screen number: decimal digits only, as the X library reads them.
std::optional<unsigned> numberOf(std::string_view digits)
{
    unsigned number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // from_chars stops at the first character that is no digit, so the check on `end` refuses
    // "1a". A number too large for unsigned is reported through `error`.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return number;
}

// "N" or "N.S": the display number N.
std::optional<unsigned> displayNumberOf(std::string_view numbers)
{
    const std::size_t dot = numbers.find('.');
    // The screen number is dropped but must still be valid: "0." and "0.1.2" are refused.
    if (dot != std::string_view::npos && !numberOf(numbers.substr(dot + 1))) {
        return std::nullopt;
    }
    return numberOf(numbers.substr(0, dot));
}

std::string local(unsigned number)
{
    return ':' + std::to_string(number);
}

}  // namespace

std::string serverOfDisplay(std::string_view display)
{
    if (display.starts_with(kLocalSocketFolder)) {
        if (const auto number = displayNumberOf(display.substr(kLocalSocketFolder.size()))) {
            return local(*number);
        }
        return std::string(display);
    }
    if (display.starts_with('/')) {
        return std::string(display);
    }
    std::string_view protocol;
    std::string_view rest = display;
    if (const std::size_t slash = rest.rfind('/'); slash != std::string_view::npos) {
        protocol = rest.substr(0, slash);
        rest = rest.substr(slash + 1);
    }
    // The last colon is the one before the numbers, so an IPv6 host keeps its own: "::1:0" splits
    // into "::1" and "0".
    const std::size_t colon = rest.rfind(':');
    if (colon == std::string_view::npos) {
        return std::string(display);
    }
    const auto number = displayNumberOf(rest.substr(colon + 1));
    if (!number) {
        return std::string(display);
    }
    const std::string_view host = rest.substr(0, colon);
    if (protocol == "unix" || host.empty() || host == "unix") {
        return local(*number);
    }
    if (!protocol.empty() && protocol != "tcp" && protocol != "inet" && protocol != "inet6") {
        return std::string(display);
    }
    std::string server(host);
    // The lambda takes unsigned char because std::tolower is undefined for negative values.
    // "tcp/HostA:1.0" ends as "hosta:1".
    std::transform(server.begin(), server.end(), server.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return server + ':' + std::to_string(*number);
}

}  // namespace pimo::desktop
