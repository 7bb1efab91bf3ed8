// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <optional>
#include <string>

struct xcb_connection_t;

namespace pimo::desktop {

// Fewer bits per pixel than this, and the window would stay black while the
// painter fills standard error with warnings.
inline constexpr int kLeastScreenDepth = 16;

// The screen of the X display `display` (as DISPLAY names it,
// "host:number.screen"), asked about on a connection of the program's own
// before Qt opens one. The connection lasts as long as the probe, which is to
// be kept until Qt holds its own: an X server resets when its last client
// leaves, as the probe would on a bare server, and Qt would then meet it in
// the middle of its reset.
class XScreenProbe {
public:
    explicit XScreenProbe(const std::string& display);

    // In bits per pixel; none when the server does not answer.
    [[nodiscard]] std::optional<int> depth() const { return depth_; }

private:
    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection_;
    std::optional<int> depth_;
};

}  // namespace pimo::desktop
