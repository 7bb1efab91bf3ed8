// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include "desktop/views/timer_driver.h"
#include "shell/application.h"
#include "shell/event.h"

namespace pimo::desktop {

// The window's side of the one way into the core: every event and every timer
// tick, translated into the core's `Event`, is delivered here, after which the
// timers and the view are brought in step with the core, or the program ends
// when the core says it has.
class Session : public QObject {
    Q_OBJECT

public:
    explicit Session(Application& app, QObject* parent = nullptr);

    [[nodiscard]] Application& app() { return *app_; }
    [[nodiscard]] Canon& canon() { return app_->canon; }
    [[nodiscard]] TimerDriver& timers() { return timers_; }

    // Delivers `event` to the program, unless it has already ended, then settles.
    // Nothing a handler calls runs an event loop, so deliveries never overlap.
    void deliver(const Event& event);

    // Starts and stops the timers as the core has them, then asks the view to show the core.
    void settle();

Q_SIGNALS:
    void changed();
    void ended();

private:
    Application* app_;
    TimerDriver timers_;
};

}  // namespace pimo::desktop
