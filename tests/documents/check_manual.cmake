# Lints the manual page with mandoc and groff: each must succeed and say
# nothing.
#
#   MANUAL  the manual page, as the build makes it
#   MANDOC  mandoc, or empty
#   GROFF   groff, or empty

cmake_minimum_required(VERSION 3.25)

# Runs a linter, given as its command, on the page.
function(lint)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${ARGN} ${MANUAL}
    OUTPUT_VARIABLE said ERROR_VARIABLE said
    RESULT_VARIABLE status)
  if(NOT status STREQUAL "0" OR NOT said STREQUAL "")
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "${command} ${MANUAL} (status ${status}):\n${said}")
  endif()
endfunction()

if(MANDOC)
  lint(${MANDOC} -Tlint -Wall)
endif()
if(GROFF)
  lint(${GROFF} -man -ww -z)
endif()
