#pragma once

#include <QObject>
#include <QScopedValueRollback>

#include "desktop/timer_driver.h"
#include "shell/application.h"

namespace pimo::desktop {

// The one way into the core: every event and every timer tick runs its handler
// here, after which the timers and the view are brought in step with the core,
// or the program ends when the core says it has.
class Session : public QObject {
    Q_OBJECT

public:
    explicit Session(Application& app, QObject* parent = nullptr);

    [[nodiscard]] Application& app() { return *app_; }
    [[nodiscard]] Canon& canon() { return app_->canon; }
    [[nodiscard]] TimerDriver& timers() { return timers_; }

    // Runs `handler` on the program, unless it has already ended or another
    // handler is running, then settles.
    template <class Handler>
    void dispatch(Handler&& handler)
    {
        // A modal message box runs a nested event loop inside a handler; a timer
        // tick there must not run a second handler on half-changed state. It is
        // dropped, and the timer ticks again a period later.
        if (app_->Ended || dispatching_) {
            return;
        }
        const QScopedValueRollback<bool> running(dispatching_, true);
        handler(*app_);
        settle();
    }

    // Starts and stops the timers as the core has them, then asks the view to show the core.
    void settle();

Q_SIGNALS:
    void changed();
    void ended();

private:
    Application* app_;
    TimerDriver timers_;
    bool dispatching_ = false;
};

}  // namespace pimo::desktop
