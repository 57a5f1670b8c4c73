# Checks how an ELF executable is linked.
#
#   READELF   the toolchain's readelf
#   PROGRAM   the executable to check
#   LINKAGE   "static": no program interpreter (the dynamic loader) and no
#             shared library that it needs; "pie": a position-independent
#             executable (ELF type DYN) that the dynamic loader starts

cmake_minimum_required(VERSION 3.25)

# readelf translates its headings, so it runs in the C locale.
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C
  ${READELF} --file-header --program-headers --dynamic ${PROGRAM}
  OUTPUT_VARIABLE headers
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
if(NOT status STREQUAL "0" OR NOT headers MATCHES "Program Headers:")
  message(FATAL_ERROR "${READELF} could not read ${PROGRAM}: ${errors}")
endif()

string(REGEX MATCH "\n +Type: +([A-Z]+)" type "${headers}")
set(type "${CMAKE_MATCH_1}")
set(interpreter OFF)
if(headers MATCHES "\n +INTERP ")
  set(interpreter ON)
endif()
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*" needed "${headers}")

if(LINKAGE STREQUAL "static")
  if(interpreter OR needed)
    message(FATAL_ERROR "${PROGRAM} is linked dynamically: ${needed}")
  endif()
elseif(LINKAGE STREQUAL "pie")
  if(NOT type STREQUAL "DYN" OR NOT interpreter)
    message(FATAL_ERROR "${PROGRAM} is not a position-independent executable "
      "(ELF type ${type}, program interpreter ${interpreter})")
  endif()
else()
  message(FATAL_ERROR "LINKAGE: expected static or pie, got \"${LINKAGE}\"")
endif()
message(STATUS "${PROGRAM}: ELF type ${type}, linked as ${LINKAGE} expects")
