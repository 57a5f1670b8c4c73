# SOURCE_DATE_EPOCH, the builder's own time for a release, as the
# reproducible-builds definition has it: a decimal count of seconds since
# 1970-01-01 00:00 UTC. An empty value counts as unset, so it is removed from
# the environment, where CMake and CPack would otherwise take the time of the
# build. Any other value stops the build.

if("$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  unset(ENV{SOURCE_DATE_EPOCH})
elseif(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
  message(FATAL_ERROR "SOURCE_DATE_EPOCH is \"$ENV{SOURCE_DATE_EPOCH}\", "
    "which is not a whole number of seconds since 1970-01-01 00:00 UTC. "
    "Set it to one, such as the output of git log -1 --format=%ct, or "
    "unset it to date the release by its commit.")
endif()
