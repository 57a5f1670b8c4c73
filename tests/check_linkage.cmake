# Checks that an ELF executable is linked statically: no program interpreter
# (the dynamic loader) and no shared library that it needs.
#
#   READELF   the toolchain's readelf
#   PROGRAM   the executable to check

cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${READELF} --program-headers --dynamic ${PROGRAM}
  OUTPUT_VARIABLE headers
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
if(NOT status STREQUAL "0" OR NOT headers MATCHES "Program Headers:")
  message(FATAL_ERROR "${READELF} could not read ${PROGRAM}: ${errors}")
endif()

string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*" needed "${headers}")
if(headers MATCHES "\n +INTERP " OR needed)
  message(FATAL_ERROR "${PROGRAM} is linked dynamically: ${needed}")
endif()
message(STATUS "${PROGRAM} is linked statically")
