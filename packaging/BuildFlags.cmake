# Debian's build flags for the optimised builds, the ones the package is made from: the
# same hardening Debian gives its own packages (fortified C library calls, a stack
# protector, read-only relocations bound at start-up) and paths made relative to the
# sources, so that a build does not depend on where it was made. dpkg-buildflags gives
# them; a system without it builds with the compiler's defaults. Debug and sanitizer
# builds go without (fortification needs optimisation), and so does WebAssembly, which
# has no stack protector's guard to link against.
option(TEMBARILOX_DEB_BUILDFLAGS "Optimised builds take Debian's flags from dpkg-buildflags" ON)
# Every hardening feature, "-z now" included, which Debian leaves to each package.
set(TEMBARILOX_DEB_BUILD_MAINT_OPTIONS "hardening=+all" CACHE STRING
    "DEB_BUILD_MAINT_OPTIONS for dpkg-buildflags")
find_program(TEMBARILOX_DPKG_BUILDFLAGS dpkg-buildflags)
if(TEMBARILOX_DEB_BUILDFLAGS AND TEMBARILOX_DPKG_BUILDFLAGS AND NOT TEMBARILOX_SANITIZE
   AND NOT EMSCRIPTEN
   AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
  set(TMB_DEB_FLAGS)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env
              DEB_BUILD_MAINT_OPTIONS=${TEMBARILOX_DEB_BUILD_MAINT_OPTIONS}
              ${TEMBARILOX_DPKG_BUILDFLAGS} --get ${kind}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed")
    endif()
    separate_arguments(flags UNIX_COMMAND "${flags}")
    # Optimisation and debug information are the build type's (its -O2, and the level
    # of debug information the tree was configured with); dpkg-buildflags' own -g -O2
    # would come after them and override a lighter -g1.
    list(FILTER flags EXCLUDE REGEX "^-[gO][0-9a-z]*$")
    if(kind STREQUAL "LDFLAGS")
      add_link_options(${flags})
    else()
      add_compile_options(${flags})
    endif()
    list(APPEND TMB_DEB_FLAGS ${flags})
  endforeach()
  list(JOIN TMB_DEB_FLAGS " " TMB_DEB_FLAGS)
  message(STATUS "Debian's build flags: ${TMB_DEB_FLAGS}")
endif()
