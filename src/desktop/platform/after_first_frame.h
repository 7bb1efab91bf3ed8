// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QWidget;

namespace pimo::desktop {

// Runs `work` once `window` has painted its first frame and the event loop has
// put it on the screen: for what the pupil need not wait for at the start.
void afterFirstFrame(QWidget& window, std::function<void()> work);

}  // namespace pimo::desktop
