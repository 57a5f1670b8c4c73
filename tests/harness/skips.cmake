# skip_unless_strace_traces(STRACE): ends the script that calls it, with
# "skipped: " and the reason, where the strace given (may be empty or
# NOTFOUND) is missing or cannot trace here; the test's
# SKIP_REGULAR_EXPRESSION takes that as a skip. Where the environment sets
# SIEVE_REQUIRE_TRACE, as CI does, the script fails instead. A macro, so that its return() ends the calling script.
macro(skip_unless_strace_traces strace)
  set(strace_unusable "")
  # find_program leaves NAME-NOTFOUND where it finds nothing.
  if("${strace}" STREQUAL "" OR "${strace}" MATCHES "-NOTFOUND$")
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

# git_refusal(GIT DIR RESULT): sets RESULT to git's reason where git refuses
# to read the checkout DIR, as one that another user owns ("dubious
# ownership"), and to "" where it reads it. The tests that need git then
# say so and leave out what needs it: with SOURCE_DATE_EPOCH set, such a
# checkout builds and tests without git.
function(git_refusal git dir result)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C
      ${git} -C "${dir}" rev-parse --git-dir
    OUTPUT_QUIET ERROR_VARIABLE error RESULT_VARIABLE status)
  set(refusal "")
  if(NOT status STREQUAL "0" AND error MATCHES "dubious ownership")
    string(STRIP "${error}" error)
    set(refusal "git refuses the checkout ${dir}: ${error}")
  endif()
  set(${result} "${refusal}" PARENT_SCOPE)
endfunction()

# skip_if_git_refuses(GIT DIR): ends the script that calls it, with
# "skipped: " and git's reason, where git refuses to read the checkout DIR.
# A macro, so that its return() ends the calling script.
macro(skip_if_git_refuses git dir)
  git_refusal("${git}" "${dir}" git_refused)
  if(git_refused)
    message("skipped: ${git_refused}")
    return()
  endif()
endmacro()

# leave_out_if_git_refuses(GIT DIR VARIABLE): where git refuses to read the
# checkout DIR, says so, and that the source archive is left out, and
# empties VARIABLE, which names what the calling script would make it with.
function(leave_out_if_git_refuses git dir variable)
  git_refusal("${git}" "${dir}" refusal)
  if(refusal)
    message(STATUS "${refusal}\nThe source archive is left out.")
    set(${variable} "" PARENT_SCOPE)
  endif()
endfunction()
