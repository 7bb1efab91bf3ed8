// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <memory>
#include <string_view>
#include <sys/types.h>

#include <QObject>
#include <QString>
#include <QStringView>

#include "desktop/platform/start_checks.h"

class QSocketNotifier;

namespace pimo::desktop {

// The name one user's copies share on one display, or an empty name on a
// platform that shows on none (offscreen, minimal), where copies never meet.
// Every spelling of one X server gives one name; the screen number is left
// out, since a second copy on another screen of the same server would still
// be a second copy before the same pupils.
[[nodiscard]] QString copyName(uid_t user, QStringView platform,
                               const DisplayEnvironment& environment);
// The name for the user this process runs as.
[[nodiscard]] QString copyName(QStringView platform, const DisplayEnvironment& environment);

// A running copy busy with a flight answers within milliseconds; one that
// has not answered after this is stopped or hung.
inline constexpr std::chrono::milliseconds kCopyAnswerTime{2000};

// One copy at a time for each user and display. The first copy listens on a
// local socket under the copies' name, in the abstract namespace, which the
// kernel frees when the process ends however it ends, so that a killed copy
// never blocks a start. A later copy connects to it, which asks it to come to
// the front, and waits for its answer. Any local user may reach an abstract
// name, so each side checks that the other runs as the same user: another
// user's process holding the name neither stops the program nor brings it to
// the front.
class SingleCopy : public QObject {
    Q_OBJECT

public:
    enum class Found {
        None,      // this copy is the first, or the only one that may show
        Answered,  // a running copy has been asked to come to the front
        Silent,    // a copy holds the name and does not answer
    };

    explicit SingleCopy(const QString& name,
                        std::chrono::milliseconds answerTime = kCopyAnswerTime);
    ~SingleCopy() override;
    SingleCopy(const SingleCopy&) = delete;
    SingleCopy& operator=(const SingleCopy&) = delete;

    [[nodiscard]] Found found() const { return found_; }

Q_SIGNALS:
    // A later copy of the same user has started on this display.
    void frontRequested();

private:
    void answerLaterCopies();

    int listening_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    Found found_ = Found::None;
};

// Says on standard error and in a message box that a copy already runs but
// does not answer, for a start that then ends with status 1.
void tellOfASilentCopy();

inline constexpr std::string_view kSilentCopyMessage =
    "Pimo ne peut pas démarrer : une copie de Pimo déjà ouverte ne répond pas. / "
    "Pimo cannot start: a copy of Pimo already running does not answer.\n";

}  // namespace pimo::desktop
