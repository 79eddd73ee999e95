# The package's maintainer, taken from the environment as Debian's own tools (dch,
# debchange) take it: the name from DEBFULLNAME, else NAME, else the name part of
# DEBEMAIL or EMAIL when it reads "Name <address>"; the address from DEBEMAIL, else
# EMAIL. Read when the package is made (by cpack), not when the build is configured.
# Without an address the package names the project with an address of the reserved
# .invalid domain, which can never reach anyone and which lintian refuses: a package
# meant for others should name who made it.
function(tmb_debian_maintainer out)
  set(name "$ENV{DEBFULLNAME}")
  if(name STREQUAL "")
    set(name "$ENV{NAME}")
  endif()
  set(address "$ENV{DEBEMAIL}")
  if(address STREQUAL "")
    set(address "$ENV{EMAIL}")
  endif()
  if(address MATCHES "^(.*[^ ]) *<([^>]*)>$")
    if(name STREQUAL "")
      set(name "${CMAKE_MATCH_1}")
    endif()
    set(address "${CMAKE_MATCH_2}")
  endif()
  string(STRIP "${address}" address)
  if(address STREQUAL "")
    set(address "tembarilox@invalid")
  endif()
  if(name STREQUAL "")
    set(name "The Tembarilox developers")
  endif()
  set(${out} "${name} <${address}>" PARENT_SCOPE)
endfunction()
