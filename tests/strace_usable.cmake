# skip_unless_strace_traces(STRACE): ends the script that calls it, with
# "skipped: " and the reason, where the strace given (may be empty) cannot
# trace here; the test's SKIP_REGULAR_EXPRESSION takes that as a skip. Where
# the environment sets SIEVE_REQUIRE_TRACE, as CI does, the script fails
# instead. A macro, so that its return() ends the calling script.
macro(skip_unless_strace_traces strace)
  set(strace_unusable "")
  if("${strace}" STREQUAL "")
    set(strace_unusable "strace not found (Debian package strace)")
  else()
    execute_process(COMMAND ${strace} -qq -o /dev/null -- ${CMAKE_COMMAND} -E true
      RESULT_VARIABLE strace_status ERROR_VARIABLE strace_errors)
    if(NOT strace_status STREQUAL "0")
      string(STRIP "${strace_errors}" strace_errors)
      set(strace_unusable
        "strace cannot trace here (status ${strace_status}): ${strace_errors}")
    endif()
  endif()
  if(strace_unusable)
    if(DEFINED ENV{SIEVE_REQUIRE_TRACE})
      message(FATAL_ERROR "${strace_unusable}")
    endif()
    message("skipped: ${strace_unusable}")
    return()
  endif()
endmacro()
