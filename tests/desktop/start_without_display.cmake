# SPDX-FileCopyrightText: 2026 The Pimo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts PROGRAM with no display in its environment, or with UNREACHABLE_DISPLAY
# on the X platform, and expects it to end with status 1 and the one line
# that says why in French and in English, and nothing else: no advice of Qt's.
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})
set(expected "^Pimo ne peut pas démarrer : aucun écran n'est indiqué \\(DISPLAY ou WAYLAND_DISPLAY\\)\\. / Pimo cannot start: no display is set \\(DISPLAY or WAYLAND_DISPLAY\\)\\.\n$")
if(DEFINED UNREACHABLE_DISPLAY)
    set(ENV{DISPLAY} ${UNREACHABLE_DISPLAY})
    set(ENV{QT_QPA_PLATFORM} xcb)
    set(expected "^Pimo ne peut pas démarrer : l'écran ne répond pas\\. / Pimo cannot start: the display does not answer\\.\n$")
endif()

execute_process(COMMAND ${PROGRAM} RESULT_VARIABLE status ERROR_VARIABLE errors TIMEOUT 30)
if(NOT status STREQUAL "1")
    message(FATAL_ERROR "status ${status}, expected 1; standard error:\n${errors}")
endif()
if(NOT errors MATCHES "${expected}")
    message(FATAL_ERROR "standard error lacks the message:\n${errors}")
endif()
