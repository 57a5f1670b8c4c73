# SOURCE_DATE_EPOCH, the builder's own time for a release, as the
# reproducible-builds definition has it: a decimal count of seconds since
# 1970-01-01 00:00 UTC. An empty value counts as unset, so it is removed from
# the environment, where CMake and CPack would otherwise take the time of the
# build. Any other value stops the build, and so does a time that the
# archives cannot hold: the zip's Unix time field is a signed 32-bit count,
# which ends at 2147483647 (the PE time stamp, unsigned, goes further).
# if(GREATER) compares any number of digits; math(EXPR) would overflow.

# Whether TIME is a release time that the archives can hold.
function(sieve_release_time_valid time result)
  if("${time}" MATCHES "^[0-9]+$" AND NOT "${time}" GREATER 2147483647)
    set(${result} ON PARENT_SCOPE)
  else()
    set(${result} OFF PARENT_SCOPE)
  endif()
endfunction()
set(sieve_release_time_range "from 0 to 2147483647 (2038-01-19 03:14:07 UTC), \
the times that the release archives can hold")

if("$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  unset(ENV{SOURCE_DATE_EPOCH})
else()
  sieve_release_time_valid("$ENV{SOURCE_DATE_EPOCH}" valid)
  if(NOT valid)
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is \"$ENV{SOURCE_DATE_EPOCH}\", "
      "which is not a whole number of seconds since 1970-01-01 00:00 UTC "
      "${sieve_release_time_range}. Set it to one, such as the output of "
      "git log -1 --format=%ct, or unset it to date the release by its commit.")
  endif()
endif()
