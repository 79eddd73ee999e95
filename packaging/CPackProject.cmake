# Read by cpack when it makes the package: the maintainer as the environment names it
# now (DEBFULLNAME, DEBEMAIL), not as it was when the build was configured.
include(${CMAKE_CURRENT_LIST_DIR}/Maintainer.cmake)
tmb_debian_maintainer(CPACK_DEBIAN_PACKAGE_MAINTAINER)
set(CPACK_PACKAGE_CONTACT "${CPACK_DEBIAN_PACKAGE_MAINTAINER}")
