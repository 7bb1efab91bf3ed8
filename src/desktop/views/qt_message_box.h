// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

#include "ui/ports.h"

namespace pimo::desktop {

// A box with one OK button over the program's frame. It is modal for the
// pupil, who can use nothing else in the frame until OK, but not for the
// program: it returns at once, and the timers run on while it is open.
class QtMessageBox final : public MessageBox {
public:
    void Show(std::string_view text, MessageIcon icon, std::string_view title) override;

    // What to do once the pupil has closed a box: tell the core.
    void setAcknowledge(std::function<void()> acknowledge)
    {
        acknowledge_ = std::move(acknowledge);
    }

private:
    std::function<void()> acknowledge_;
};

}  // namespace pimo::desktop
