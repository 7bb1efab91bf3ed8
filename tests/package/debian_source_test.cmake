# SPDX-FileCopyrightText: 2026 The Pimo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the build reads from a Debian source package: folded and multi-line
# fields of a control file, the upstream part of a Debian version, and the
# latest release of a changelog with rebuilds and revisions above it, with the
# semicolons, ampersands and one-digit days that a list or a regular
# expression would trip over.
# Usage: cmake -DSOURCE_DIR=... -DWORK_DIR=... -P debian_source_test.cmake
include(${SOURCE_DIR}/cmake/debian_source.cmake)

function(expect_equal what actual expected)
    if(NOT actual STREQUAL expected)
        message(SEND_ERROR "${what}:\n  got      [${actual}]\n  expected [${expected}]")
    endif()
endfunction()

file(MAKE_DIRECTORY ${WORK_DIR})
set(control ${WORK_DIR}/control)
file(WRITE ${control} [=[
# A comment, then the source paragraph.
Source: pimo
Maintainer: A Maintainer <someone@pimo.fr>
Build-Depends:
 cmake,
 debhelper-compat (= 13),

Package: pimo
# A comment inside the paragraph.
Depends:
 fonts-comic-neue,
 ${misc:Depends},
Description: the synopsis; with a semicolon
 First paragraph,
 on two lines.
 .
 Second paragraph.
]=])
pimo_debian_field(${control} Maintainer maintainer)
expect_equal("a one-line field" "${maintainer}" "A Maintainer <someone@pimo.fr>")
pimo_debian_field(${control} Depends depends)
expect_equal("a folded field, not Build-Depends" "${depends}" "fonts-comic-neue,\n\${misc:Depends},")
pimo_debian_field(${control} Description description)
expect_equal("a description" "${description}"
             "the synopsis; with a semicolon\nFirst paragraph,\non two lines.\n\nSecond paragraph.")

# The upstream part of every kind of version the archive gives a package.
foreach(example IN ITEMS "0.2=0.2" "0.2-1=0.2" "0.2+b1=0.2" "0.2-1+b2=0.2" "0.2+nmu1=0.2"
                         "0.2~bpo12+1=0.2" "1:0.2-3=0.2" "0.10.1=0.10.1")
    string(REPLACE "=" ";" example "${example}")
    list(GET example 0 debian)
    list(GET example 1 upstream)
    pimo_upstream_version("${debian}" got)
    expect_equal("the upstream version of ${debian}" "${got}" "${upstream}")
endforeach()

# A rebuild and a revision above the release: the version is the release's,
# the day the first entry's of that version.
set(changelog ${WORK_DIR}/changelog)
file(WRITE ${changelog} [=[
pimo (0.2-1+b1) unstable; urgency=medium

  * Binary-only non-maintainer upload; no source changes.

 -- A Builder <buildd@pimo.fr>  Wed, 3 Mar 2027 10:00:00 +0000

pimo (0.2-1) unstable; urgency=medium

  * A revision; with a semicolon & an ampersand.

 -- A Maintainer <someone@pimo.fr>  Mon, 1 Feb 2027 09:30:00 +0100

pimo (0.2) unstable; urgency=medium

  * Aiming & firing; faster.

 -- A Maintainer <someone@pimo.fr>  Sat, 9 Jan 2027 09:30:00 +0100

pimo (0.1) unstable; urgency=medium

  * First release.

 -- A Maintainer <someone@pimo.fr>  Tue, 22 Dec 2026 12:00:00 +0000
]=])
pimo_debian_release(${changelog} version date)
expect_equal("the latest version" "${version}" "0.2")
expect_equal("the day it was released" "${date}" "2027-01-09")
