# Checks that no document names the project's version, which a version bump
# would leave behind: the guides say VERSION, and the texts that ship with
# the program have it filled in by the build. NEWS, which keeps an entry
# for each release, names them by right.
#
#   SOURCE_DIR  the project's source tree
#   VERSION     the project's version, for example 1.0.0

cmake_minimum_required(VERSION 3.25)

string(REPLACE "." "[.]" version_pattern "${VERSION}")
set(named "")
foreach(document IN ITEMS README.md doc/BUILDING.md doc/RELEASING.md
    doc/SieveOfEratosthenes.1.in bench/README.md linux/README.in
    windows/README.txt.in)
  file(STRINGS "${SOURCE_DIR}/${document}" lines ENCODING UTF-8)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "(^|[^0-9.])${version_pattern}([^0-9]|$)")
      string(APPEND named "\n  ${document}:${number}: ${line}")
    endif()
  endforeach()
endforeach()
if(named)
  message(FATAL_ERROR "documents that name version ${VERSION}, which the "
    "next release would leave behind:${named}")
endif()
