# SPDX-FileCopyrightText: 2026 The Pimo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a file of the core (SOURCE_DIR/src/<folder> for each folder of
# the layers) includes a Qt header, a header of the front-end, a header of a
# folder its layer may not see, or a header by any other path than
# "folder/file.h". LAYERS is a CMake file that sets core_layers, the folders,
# and sees_<folder>, the folders each may include (src/CMakeLists.txt writes it).
cmake_minimum_required(VERSION 3.25)
include("${LAYERS}")

# why_refused(FOLDER INCLUDE OUT): the reason FOLDER may not include INCLUDE
# ("<name>" or "\"name\""), or nothing.
function(why_refused folder include out)
    string(SUBSTRING "${include}" 0 1 opening)
    string(REGEX REPLACE "^.(.*).$" "\\1" name "${include}")
    set(reason "")
    if(name MATCHES "^Q" OR name MATCHES "^q[a-z0-9_]*\\.h$")
        set(reason "the core is free of Qt")
    elseif(opening STREQUAL "<")
        if(name MATCHES "^(desktop|${layers_alternation})/")
            set(reason "the program's own headers are included in quotes")
        endif()
    elseif(name MATCHES "^desktop/")
        set(reason "the core never includes the front-end")
    elseif(name MATCHES "(^|/)\\.\\.?/" OR name MATCHES "^/")
        set(reason "a path around the layers")
    elseif(NOT name MATCHES "^([a-z_]+)/[a-z0-9_]+\\.h$")
        set(reason "a header is included as \"folder/file.h\"")
    elseif(NOT CMAKE_MATCH_1 IN_LIST sees_${folder})
        list(JOIN sees_${folder} ", " seen)
        set(reason "${folder}/ may include only ${seen}")
    endif()
    set(${out} "${reason}" PARENT_SCOPE)
endfunction()

list(JOIN core_layers "|" layers_alternation)
set(offenders "")
foreach(folder IN LISTS core_layers)
    file(GLOB files "${SOURCE_DIR}/src/${folder}/*.cpp" "${SOURCE_DIR}/src/${folder}/*.h")
    foreach(file IN LISTS files)
        file(RELATIVE_PATH shown "${SOURCE_DIR}" "${file}")
        file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include")
        foreach(line IN LISTS lines)
            if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*(<[^>]*>|\"[^\"]*\")")
                list(APPEND offenders "${shown}: ${line} (an include of no header)")
                continue()
            endif()
            why_refused(${folder} "${CMAKE_MATCH_1}" reason)
            if(reason)
                list(APPEND offenders "${shown}: ${CMAKE_MATCH_1} (${reason})")
            endif()
        endforeach()
    endforeach()
endforeach()
if(offenders)
    # One line for each, as they are: an error message would be rewrapped.
    list(JOIN offenders "\n" report)
    message(NOTICE "${report}")
    message(FATAL_ERROR "The core's includes break its layering (above).")
endif()
