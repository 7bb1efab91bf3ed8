# SPDX-FileCopyrightText: 2026 The Pimo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the Debian source package, the one place for what a package says of
# Pimo, so that the CMake build's own package, the AppStream metadata and the
# manual page say the same. The files are walked line by line in plain strings,
# since a CMake list would split the lines at their semicolons.

# pimo_next_line(TEXT LINE): moves the first line of the variable TEXT into the
# variable LINE, without its newline.
macro(pimo_next_line text line)
    string(FIND "${${text}}" "\n" pimo_end)
    if(pimo_end EQUAL -1)
        set(${line} "${${text}}")
        set(${text} "")
    else()
        string(SUBSTRING "${${text}}" 0 ${pimo_end} ${line})
        math(EXPR pimo_end "${pimo_end} + 1")
        string(SUBSTRING "${${text}}" ${pimo_end} -1 ${text})
    endif()
endmacro()

# pimo_debian_field(FILE FIELD VARIABLE): the value of FIELD in the first
# paragraph of the control file FILE that has it. A value over several lines
# comes as lines without their leading space, a lone "." as an empty line, and
# the first line is dropped when it is empty (as in a folded list).
function(pimo_debian_field file field variable)
    file(READ ${file} text)
    set(value "")
    set(found FALSE)
    set(inside FALSE)
    while(NOT text STREQUAL "")
        pimo_next_line(text line)
        if(line MATCHES "^#")
            continue()
        elseif(inside AND line MATCHES "^ (.*)$")
            set(more "${CMAKE_MATCH_1}")
            if(more STREQUAL ".")
                set(more "")
            endif()
            if(value STREQUAL "")
                set(value "${more}")
            else()
                string(APPEND value "\n${more}")
            endif()
        elseif(line MATCHES "^${field}:[ \t]*(.*)$")
            set(value "${CMAKE_MATCH_1}")
            set(found TRUE)
            set(inside TRUE)
        elseif(found)
            break()
        else()
            set(inside FALSE)
        endif()
    endwhile()
    if(NOT found)
        message(FATAL_ERROR "${file} has no ${field} field")
    endif()
    set(${variable} "${value}" PARENT_SCOPE)
endfunction()

# pimo_upstream_version(VERSION VARIABLE): the upstream part of a Debian
# version: without its epoch, its Debian revision ("0.2-1"), a rebuild's or a
# non-maintainer upload's suffix ("0.2+b1", "0.2+nmu1") or a backport's
# ("0.2~bpo12+1"). The project's versions are numbers and dots.
function(pimo_upstream_version version variable)
    if(NOT version MATCHES "^([0-9]+:)?([0-9]+(\\.[0-9]+)*)([-+~].*)?$")
        message(FATAL_ERROR "${version} is not a Debian version of Pimo's")
    endif()
    set(${variable} "${CMAKE_MATCH_2}" PARENT_SCOPE)
endfunction()

# pimo_debian_release(CHANGELOG VERSION DATE): the upstream version of the
# changelog's newest entry, and the day (YYYY-MM-DD) of the oldest entry of
# that version: the day it was released, whatever revisions and rebuilds
# followed.
function(pimo_debian_release changelog version_variable date_variable)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    set(numbers 01 02 03 04 05 06 07 08 09 10 11 12)
    file(READ ${changelog} text)
    set(latest "")
    set(released "")
    set(version "")
    while(NOT text STREQUAL "")
        pimo_next_line(text line)
        if(line MATCHES "^[a-z0-9][a-z0-9.+-]* \\(([^) ]+)\\)")
            pimo_upstream_version("${CMAKE_MATCH_1}" version)
        elseif(line MATCHES "^ -- .*>  [A-Z][a-z][a-z], +([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
            set(year "${CMAKE_MATCH_3}")
            list(FIND months "${CMAKE_MATCH_2}" month)
            string(REGEX REPLACE "^([0-9])$" "0\\1" day "${CMAKE_MATCH_1}")
            if(month EQUAL -1)
                message(FATAL_ERROR "${changelog}: no month in: ${line}")
            endif()
            list(GET numbers ${month} month)
            if(latest STREQUAL "")
                set(latest "${version}")
            endif()
            if(version STREQUAL latest)
                set(released "${year}-${month}-${day}")
            else()
                break()
            endif()
        endif()
    endwhile()
    if(latest STREQUAL "")
        message(FATAL_ERROR "${changelog} has no complete entry")
    endif()
    set(${version_variable} "${latest}" PARENT_SCOPE)
    set(${date_variable} "${released}" PARENT_SCOPE)
endfunction()
