// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <thread>

namespace pimo::desktop {

// Reads the system's font configuration on another thread, while the
// application connects to the display: the first text measured or drawn
// would otherwise wait for it. Made first thing in main; nothing may ask for
// a font before `wait` returns.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    void wait();

private:
    std::thread reading_;
};

}  // namespace pimo::desktop
