# SPDX-FileCopyrightText: 2026 The Pimo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the build reads from a Debian source package: folded and multi-line
# fields of a control file, and every release of a changelog of two entries,
# with the semicolons, ampersands and one-digit days that a list or a regular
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

set(changelog ${WORK_DIR}/changelog)
file(WRITE ${changelog} [=[
pimo (0.2) unstable; urgency=medium

  * Aiming & firing; faster.
  * A second item, over
    two lines <really>.

 -- A Maintainer <someone@pimo.fr>  Mon, 1 Feb 2027 09:30:00 +0100

pimo (0.1) unstable; urgency=medium

  * First release.

 -- A Maintainer <someone@pimo.fr>  Tue, 22 Dec 2026 12:00:00 +0000
]=])
pimo_debian_releases(${changelog} version date releases)
expect_equal("the latest version" "${version}" "0.2")
expect_equal("the latest day" "${date}" "2027-02-01")
expect_equal("the releases" "${releases}" [=[
<release version="0.2" date="2027-02-01">
      <description>
        <ul>
          <li>Aiming &amp; firing; faster.</li>
          <li>A second item, over two lines &lt;really&gt;.</li>
        </ul>
      </description>
    </release>
    <release version="0.1" date="2026-12-22">
      <description>
        <ul>
          <li>First release.</li>
        </ul>
      </description>
    </release>]=])
