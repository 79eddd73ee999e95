# Run at install time (install(CODE) in CMakeLists.txt sets TMB_SOURCE, TMB_BINARY,
# TMB_DOCDIR and TMB_DOCS): with TMB_DOCS, the package's changelog and copyright file
# from debian/, in the package's documentation folder as Debian keeps them (a build by
# debhelper installs them itself); and, when the programs are being stripped, their
# .comment sections (compiler versions) removed as Debian's own strip step does.
if(TMB_DOCS)
  # The package's changelog and the project's own, as debhelper names them.
  foreach(pair "debian/changelog=changelog.Debian.gz" "CHANGELOG.md=changelog.gz")
    string(REPLACE "=" ";" pair "${pair}")
    list(GET pair 0 from)
    list(GET pair 1 to)
    execute_process(COMMAND gzip -9 -n -c ${TMB_SOURCE}/${from}
                    OUTPUT_FILE ${TMB_BINARY}/${to} RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "gzip could not compress ${from}")
    endif()
  endforeach()
  file(INSTALL ${TMB_BINARY}/changelog.Debian.gz ${TMB_BINARY}/changelog.gz
       ${TMB_SOURCE}/debian/copyright
       DESTINATION ${CMAKE_INSTALL_PREFIX}/${TMB_DOCDIR}
       PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endif()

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
