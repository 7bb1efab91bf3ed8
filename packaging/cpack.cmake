# SPDX-FileCopyrightText: 2026 The Pimo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A quick Debian package of this build: `cpack -G DEB` in the build folder, or
# `scripts/package --cpack BUILD_DIR`. It says what debian/control says; the
# package Debian's way comes from debian/ (scripts/package).
pimo_debian_field(${PIMO_DEBIAN_CONTROL} Maintainer maintainer)
pimo_debian_field(${PIMO_DEBIAN_CONTROL} Section section)
pimo_debian_field(${PIMO_DEBIAN_CONTROL} Priority priority)
pimo_debian_field(${PIMO_DEBIAN_CONTROL} Depends depends)
pimo_debian_field(${PIMO_DEBIAN_CONTROL} Recommends recommends)
pimo_debian_field(${PIMO_DEBIAN_CONTROL} Description description)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pimo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${maintainer}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${maintainer}")
set(CPACK_DEBIAN_PACKAGE_SECTION ${section})
set(CPACK_DEBIAN_PACKAGE_PRIORITY ${priority})
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The libraries come from the binary, as ${shlibs:Depends} does for debhelper;
# the rest of the field is written out.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
foreach(field IN ITEMS depends recommends)
    string(REGEX REPLACE "\\$\\{[^}]*\\}" "" ${field} "${${field}}")
    string(REGEX REPLACE "[ \n]*,[ \n,]*" ", " ${field} "${${field}}")
    string(REGEX REPLACE "^, |, $" "" ${field} "${${field}}")
endforeach()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${depends}")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "${recommends}")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${description}")

include(CPack)
