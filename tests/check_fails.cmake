# Runs a command that must fail: it must end with a status other than 0 and
# say something that matches PATTERN, on standard output or standard error.
#
#   COMMAND  the command and its arguments, as a list
#   PATTERN  a regular expression

cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${COMMAND}
  OUTPUT_VARIABLE output ERROR_VARIABLE output
  RESULT_VARIABLE status)
# Shown in every case, for ctest -V and FAIL_REGULAR_EXPRESSION.
message("${output}")
if(status STREQUAL "0")
  message(FATAL_ERROR "exit status 0, where a failure was expected:\n${output}")
endif()
if(NOT output MATCHES "${PATTERN}")
  message(FATAL_ERROR "it failed (${status}), but said nothing that matches "
    "\"${PATTERN}\":\n${output}")
endif()
