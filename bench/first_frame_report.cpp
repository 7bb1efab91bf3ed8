// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "first_frame_report.h"

#include <cstdlib>
#include <unistd.h>
#include <utility>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include "process_probe.h"

namespace pimo::bench {

// Filters the whole application's events, so the application object must exist first; the first
// matching paint queues one report and the exit.
FirstFrameReport::FirstFrameReport(int reportFd, std::function<bool(const QObject*)> isFrame)
    : reportFd_(reportFd), isFrame_(std::move(isFrame))
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool FirstFrameReport::eventFilter(QObject* watched, QEvent* event)
{
    if (!painted_ && event->type() == QEvent::Paint && isFrame_(watched)) {
        painted_ = true;
        // The filter sees the paint before the widget does, so measuring here would precede the
        // drawing.
        QTimer::singleShot(0, [fd = reportFd_] {
            const double resident = residentMebibytes(getpid());
            (void)!write(fd, &resident, sizeof resident);
            // Ends at once, running no destructors or exit handlers.
            std::_Exit(0);
        });
    }
    // Lets the event through, or the frame would never be painted.
    return false;
}

}  // namespace pimo::bench
