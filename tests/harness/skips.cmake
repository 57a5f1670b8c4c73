# skip_unless_strace_traces(STRACE): ends the script that calls it, with
# "skipped: " and the reason, where the strace given cannot trace here (a
# build without strace registers none of these tests); the test's
# SKIP_REGULAR_EXPRESSION takes that as a skip. Where the environment sets
# SIEVE_REQUIRE_TRACE, as CI does, the script fails instead. A macro, so
# that its return() ends the calling script.
macro(skip_unless_strace_traces strace)
  execute_process(COMMAND ${strace} -qq -o /dev/null -- ${CMAKE_COMMAND} -E true
    RESULT_VARIABLE strace_status ERROR_VARIABLE strace_errors)
  if(NOT strace_status STREQUAL "0")
    string(STRIP "${strace_errors}" strace_errors)
    set(strace_unusable
      "strace cannot trace here (status ${strace_status}): ${strace_errors}")
    if(DEFINED ENV{SIEVE_REQUIRE_TRACE})
      message(FATAL_ERROR "${strace_unusable}")
    endif()
    message("skipped: ${strace_unusable}")
    return()
  endif()
endmacro()

# skip_if_sanitized(READELF PROGRAM): ends the script that calls it, with
# "skipped: " and the reason, where PROGRAM carries a sanitizer's runtime,
# as a shared library (g++) or linked in (clang++), however its flags were
# given: the runtime writes, traces and checks of its own at start and exit,
# which strace, the loader's preloading (stdbuf) and the tests that watch
# the program's calls cannot tell from the program's. READELF may be empty.
macro(skip_if_sanitized readelf program)
  if(NOT "${readelf}" STREQUAL "")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C
      ${readelf} --dynamic --syms --wide ${program}
      OUTPUT_VARIABLE sanitizer_elf ERROR_QUIET)
    string(REGEX MATCH "lib(a|hwa|l|m|t|ub)san[.]so[.0-9]*|__(a|hwa|l|m|t|ub)san_[a-z_]+"
      sanitizer "${sanitizer_elf}")
    if(sanitizer)
      message("skipped: ${program} is built with a sanitizer (${sanitizer})")
      return()
    endif()
  endif()
endmacro()

