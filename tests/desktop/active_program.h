// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "running_program.h"

namespace pimo::desktop {

// The program shown and focused, as the pupil finds it.
struct ActiveProgram : RunningProgram {
    explicit ActiveProgram(QSize screen = QSize(1024, 768)) : RunningProgram(screen)
    {
        QApplication::setActiveWindow(frame.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    }
    HelpWindow& help() const { return *view().help(); }
};

// Keys go where the pupil's keyboard sends them: to the widget with the focus,
// or to the window when none has it.
inline void press(RunningProgram& program, Qt::Key key,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : program.frame.get(), key, modifiers);
}

}  // namespace pimo::desktop
