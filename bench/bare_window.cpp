// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A bare Qt window covering the screen: what any Qt Widgets program pays to
// put its first frame up, for the program's start to be measured against.
// Started by a benchmark with the report flag, it reports its first frame and ends.

#include <memory>
#include <string>

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include "first_frame_report.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    std::unique_ptr<pimo::bench::FirstFrameReport> report;
    if (argc == 3 && std::string(argv[1]) == pimo::bench::kReportFlag) {
        report = std::make_unique<pimo::bench::FirstFrameReport>(
            std::stoi(argv[2]), [&window](const QObject* painted) { return painted == &window; });
    }
    window.setWindowTitle(QStringLiteral("bare"));
    window.setGeometry(QGuiApplication::primaryScreen()->geometry());
    window.showFullScreen();
    return QApplication::exec();
}
