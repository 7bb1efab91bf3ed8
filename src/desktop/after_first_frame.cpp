// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/after_first_frame.h"

#include <utility>

#include <QEvent>
#include <QWindow>

namespace pimo::desktop {

namespace {

// Qt paints an exposed window while it handles the expose event, so work
// queued from that event runs once the frame is painted.
class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch(QWindow& window, std::function<void()> work)
        : QObject(&window), window_(&window), work_(std::move(work))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Expose) {
            QMetaObject::invokeMethod(this, &FirstFrameWatch::runOnceShown, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void runOnceShown()
    {
        if (work_ == nullptr || !window_->isExposed()) {
            return;
        }
        window_->removeEventFilter(this);
        std::exchange(work_, nullptr)();
        deleteLater();
    }

    QWindow* window_;
    std::function<void()> work_;
};

}  // namespace

void afterFirstFrame(QWidget& window, std::function<void()> work)
{
    new FirstFrameWatch(*window.windowHandle(), std::move(work));
}

}  // namespace pimo::desktop
