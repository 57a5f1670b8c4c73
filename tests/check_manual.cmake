# Lints the manual page with mandoc and groff: each must succeed and say
# nothing.
#
#   MANUAL  the manual page, as the build makes it
#   MANDOC  mandoc, or empty
#   GROFF   groff, or empty

cmake_minimum_required(VERSION 3.25)

set(linters "")
if(MANDOC)
  list(APPEND linters "${MANDOC}|-Tlint|-Wall")
endif()
if(GROFF)
  list(APPEND linters "${GROFF}|-man|-ww|-z")
endif()
foreach(linter IN LISTS linters)
  string(REPLACE "|" ";" command "${linter}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${command} ${MANUAL}
    OUTPUT_VARIABLE said ERROR_VARIABLE said
    RESULT_VARIABLE status)
  if(NOT status STREQUAL "0" OR NOT said STREQUAL "")
    list(JOIN command " " command)
    message(FATAL_ERROR "${command} ${MANUAL} (status ${status}):\n${said}")
  endif()
endforeach()
