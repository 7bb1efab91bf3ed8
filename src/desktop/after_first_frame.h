// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

#include <QWidget>

namespace pimo::desktop {

// Runs `work` once, from the event loop, after the top-level `window`, just
// shown, has first been painted on screen: what the first frame does not need
// waits for it.
void afterFirstFrame(QWidget& window, std::function<void()> work);

}  // namespace pimo::desktop
