// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

#include <QObject>

namespace pimo::bench {

// The argument, followed by a pipe's descriptor, that asks a process started by
// a benchmark to report its first frame.
inline constexpr const char* kReportFlag = "--report-first-frame";

// Tells the benchmark that started this process when the first frame is on
// screen: once `isFrame` has received its first paint and the event loop has
// finished that frame, the process's resident memory in mebibytes goes down
// the pipe `reportFd` as a double, and the process ends.
class FirstFrameReport : public QObject {
public:
    FirstFrameReport(int reportFd, std::function<bool(const QObject*)> isFrame);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int reportFd_;
    std::function<bool(const QObject*)> isFrame_;
    bool painted_ = false;
};

}  // namespace pimo::bench
