# Checks that the routine's message for a limit above its largest reaches
# standard error in one write(2), as the program's error line does: the
# routine's death tests run under strace, which follows their children.
# Where strace cannot trace, the test is skipped with the reason (it fails
# instead when the environment sets SIEVE_REQUIRE_TRACE).
#
#   TEST_PROGRAM  the routine's GoogleTest program
#   STRACE        strace
#   READELF       readelf, or empty: a test program built with a sanitizer
#                 is skipped
#   SOURCE        the program's source, whose kMaxLimit is the routine's
#                 largest limit

cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/../harness/skips.cmake)
skip_unless_strace_traces("${STRACE}")
skip_if_sanitized("${READELF}" "${TEST_PROGRAM}")

set(trace_file ${CMAKE_CURRENT_BINARY_DIR}/abort-line.trace)
execute_process(COMMAND ${STRACE} -f -qq -s 1024 -e trace=write -o ${trace_file}
  -- ${TEST_PROGRAM} --gtest_filter=SieveOfEratosthenesDeathTest.*
  COMMAND_ERROR_IS_FATAL ANY)

file(READ ${trace_file} trace)
file(STRINGS "${SOURCE}" definition REGEX "^constexpr int kMaxLimit = [0-9]+;")
if(NOT definition MATCHES "= ([0-9]+)")
  message(FATAL_ERROR "${SOURCE} defines no kMaxLimit")
endif()
set(max_limit ${CMAKE_MATCH_1})
math(EXPR first_above "${max_limit} + 1")
foreach(limit IN ITEMS ${first_above} 2147483647)
  set(line "SieveOfEratosthenes: limit ${limit} is above the largest supported limit ${max_limit}\\n")
  string(LENGTH "${line}" length)
  math(EXPR length "${length} - 1") # the \n is one byte
  set(one_write "write(2, \"${line}\", ${length}) = ${length}")
  string(FIND "${trace}" "${one_write}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the message for limit ${limit} is not written with "
      "one write(2):\nexpected: ${one_write}\ntrace (${trace_file}):\n${trace}")
  endif()
endforeach()
