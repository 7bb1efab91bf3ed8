// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QStringView>

#include "desktop/platform/start_checks.h"

namespace pimo::desktop {

// The name one user's copies share on one display, or an empty name on a
// platform that shows on none (offscreen, minimal), where copies never meet.
// The screen number is left out, since a second copy on another screen of
// the same server would still be a second copy before the same pupils.
[[nodiscard]] QString copyName(uid_t user, QStringView platform,
                               const DisplayEnvironment& environment);
// The name for the user this process runs as.
[[nodiscard]] QString copyName(QStringView platform, const DisplayEnvironment& environment);

// One copy at a time for each user and display. The first copy holds a local
// socket under the copies' name, in the abstract namespace, which the kernel
// frees when the process ends however it ends, so that a killed copy never
// blocks a start. A later copy connects to it, which asks it to come to the
// front, and then ends. Any local user may reach an abstract name, so each
// side checks that the other runs as the same user: another user's process
// holding the name neither stops the program nor brings it to the front.
class SingleCopy : public QObject {
    Q_OBJECT

public:
    explicit SingleCopy(const QString& name);

    // Another copy of the same user runs on this display, and has been asked to come to the front.
    [[nodiscard]] bool anotherCopyRuns() const { return anotherCopyRuns_; }

Q_SIGNALS:
    // A later copy of the same user has started on this display.
    void frontRequested();

private:
    void answerLaterCopies();

    QLocalServer server_;
    bool anotherCopyRuns_ = false;
};

}  // namespace pimo::desktop
