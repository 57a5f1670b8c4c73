# strace_unusable(STRACE reason): sets `reason` to why the strace given (may
# be empty) cannot trace here, or to "" where it can. Where it cannot and
# the environment sets SIEVE_REQUIRE_TRACE, as CI does, the script stops
# instead: the test fails rather than skip.
function(strace_unusable strace reason)
  set(why "")
  if(NOT strace)
    set(why "strace not found (Debian package strace)")
  else()
    execute_process(COMMAND ${strace} -qq -o /dev/null -- ${CMAKE_COMMAND} -E true
      RESULT_VARIABLE status ERROR_VARIABLE errors)
    if(NOT status STREQUAL "0")
      string(STRIP "${errors}" errors)
      set(why "strace cannot trace here (status ${status}): ${errors}")
    endif()
  endif()
  if(why AND DEFINED ENV{SIEVE_REQUIRE_TRACE})
    message(FATAL_ERROR "${why}")
  endif()
  set(${reason} "${why}" PARENT_SCOPE)
endfunction()
