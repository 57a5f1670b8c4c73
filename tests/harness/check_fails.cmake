# Runs a command that must fail: it must end with a status other than 0 and
# say something that matches PATTERN, on standard output or standard error.
# The command follows the script's name and --, each argument whole, even
# an empty one.
#
#   cmake -DPATTERN=REGEX -P check_fails.cmake -- COMMAND [ARG...]

cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/run_checked.cmake)

set(arguments "")
set(in_command OFF)
set(i 1)
while(i LESS CMAKE_ARGC)
  if(in_command)
    append_argument(arguments "${CMAKE_ARGV${i}}")
  elseif("${CMAKE_ARGV${i}}" STREQUAL "--")
    set(in_command ON)
  endif()
  math(EXPR i "${i} + 1")
endwhile()
if(arguments STREQUAL "")
  message(FATAL_ERROR "no command after --")
endif()

run_command(status output . "${arguments}")
# Shown in every case, for ctest -V and FAIL_REGULAR_EXPRESSION.
message("${output}")
if(status STREQUAL "0")
  message(FATAL_ERROR "exit status 0, where a failure was expected:\n${output}")
endif()
# CMake wraps its messages at blanks, wherever a long path puts the line
# ends, so the pattern may also match the output with each run of blanks
# and line ends made one blank.
string(REGEX REPLACE "[ \n]+" " " flattened "${output}")
if(NOT output MATCHES "${PATTERN}" AND NOT flattened MATCHES "${PATTERN}")
  message(FATAL_ERROR "it failed (${status}), but said nothing that matches "
    "\"${PATTERN}\":\n${output}")
endif()
