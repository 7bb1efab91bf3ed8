# SPDX-FileCopyrightText: 2026 The Pimo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Feeds the include scan (SCAN, with the build's LAYERS) a core of one file at
# a time, in WORK_DIR: each include the layers allow must pass, each other
# must stop the scan with the include named.
cmake_minimum_required(VERSION 3.25)

# folder|include line|what the scan must say, or nothing for an allowed include.
set(cases
    "shell|#include \"commands/keyboard.h\"|"
    "conditions|#include \"results/legend.h\"|"
    "ui|#include <queue>|"
    "range|  #  include <vector>|"
    "range|#include <QString>|<QString> (the core is free of Qt)"
    "ui|#include <qglobal.h>|<qglobal.h> (the core is free of Qt)"
    "shell|#include <QtCore/qglobal.h>|the core is free of Qt"
    "results|#include \"QPainter\"|the core is free of Qt"
    "shell|#include \"desktop/program.h\"|the core never includes the front-end"
    "range|#include \"../shell/application.h\"|\"../shell/application.h\" (a path around the layers"
    "aiming|#include \"./angle.h\"|a path around the layers"
    "range|#include \"canon.h\"|\"canon.h\" (a header is included as"
    "range|#include \"range/detail/canon.h\"|a header is included as"
    "range|#include \"range/canon.hpp\"|a header is included as"
    "shell|#include <shell/code.h>|the program's own headers are included in quotes"
    "range|#include \"aiming/angle.h\"|\"aiming/angle.h\" (range/ may include only range, ui)"
    "aiming|#include \"results/legend.h\"|aiming/ may include only aiming, range, ui"
    "results|#include \"aiming/angle.h\"|results/ may include only range, results, ui"
    "conditions|#include \"commands/keyboard.h\"|conditions/ may include only"
    "ui|# include \"range/canon.h\"|ui/ may include only ui"
    "commands|#include \"support/fake_ports.h\"|commands/ may include only"
    "shell|#include HEADER|#include HEADER (an include of no header)")

set(failures "")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 folder)
    list(GET fields 1 line)
    list(LENGTH fields count)
    set(expected "")
    if(count GREATER 2)
        list(GET fields 2 expected)
    endif()

    file(REMOVE_RECURSE "${WORK_DIR}")
    file(WRITE "${WORK_DIR}/src/${folder}/sample.cpp" "// A file of the core.\n${line}\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${WORK_DIR} -DLAYERS=${LAYERS} -P ${SCAN}
                    RESULT_VARIABLE status ERROR_VARIABLE said OUTPUT_QUIET)
    if(expected STREQUAL "")
        if(NOT status EQUAL 0)
            list(APPEND failures "${folder}/ with '${line}' was refused:\n${said}")
        endif()
    elseif(status EQUAL 0)
        list(APPEND failures "${folder}/ with '${line}' passed the scan")
    else()
        string(FIND "${said}" "src/${folder}/sample.cpp: " named)
        string(FIND "${said}" "${expected}" explained)
        if(named EQUAL -1 OR explained EQUAL -1)
            list(APPEND failures "${folder}/ with '${line}' was refused without '${expected}':\n${said}")
        endif()
    endif()
endforeach()
file(REMOVE_RECURSE "${WORK_DIR}")

if(failures)
    list(JOIN failures "\n" report)
    message(FATAL_ERROR "${report}")
endif()
