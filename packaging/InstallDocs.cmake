# Run at install time (install(CODE) in CMakeLists.txt sets TMB_SOURCE, TMB_BINARY and
# TMB_DOCDIR): the changelog, signed by the maintainer the environment names now, and
# the copyright file, in the package's documentation folder as Debian keeps them; and,
# when the programs are being stripped, their .comment sections (compiler versions)
# removed as Debian's own strip step does.
include(${CMAKE_CURRENT_LIST_DIR}/Maintainer.cmake)
tmb_debian_maintainer(TEMBARILOX_MAINTAINER)
configure_file(${TMB_SOURCE}/debian/changelog.in ${TMB_BINARY}/changelog @ONLY)
execute_process(COMMAND gzip -9 -n -c ${TMB_BINARY}/changelog
                OUTPUT_FILE ${TMB_BINARY}/changelog.gz RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "gzip could not compress the changelog")
endif()
file(INSTALL ${TMB_BINARY}/changelog.gz ${TMB_SOURCE}/debian/copyright
     DESTINATION ${CMAKE_INSTALL_PREFIX}/${TMB_DOCDIR}
     PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

if(CMAKE_INSTALL_DO_STRIP AND TMB_OBJCOPY)
  foreach(program IN LISTS TMB_PROGRAMS)
    set(file $ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${program})
    if(EXISTS ${file})
      execute_process(COMMAND ${TMB_OBJCOPY} --remove-section=.comment ${file}
                      RESULT_VARIABLE failed)
      if(failed)
        message(FATAL_ERROR "objcopy could not remove .comment from ${file}")
      endif()
    endif()
  endforeach()
endif()
