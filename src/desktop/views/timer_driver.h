// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <type_traits>

#include <QObject>
#include <QTimer>

#include "range/canon.h"
#include "shell/application.h"

namespace pimo::desktop {

class Session;

// One precise QTimer per timer of the scene window, started, stopped and
// restarted as the core's `Timer` says; each timeout runs the binding's tick.
class TimerDriver : public QObject {
    Q_OBJECT

public:
    explicit TimerDriver(Session& session);

    // Brings every QTimer in step with its core timer.
    void sync(const Canon& canon);
    void stopAll();

    // What a timeout of timer `binding` does, for whoever drives the ticks by hand.
    void tick(std::size_t binding);

    [[nodiscard]] const QTimer& timer(std::size_t binding) const { return timers_.at(binding); }

private:
    Session* session_;
    std::array<QTimer, std::tuple_size_v<std::remove_cvref_t<decltype(timerBindings())>>> timers_;
};

}  // namespace pimo::desktop
