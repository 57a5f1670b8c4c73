# A release's NEWS names its version first, in a line of its own:
# "Version 1.0.0".

# Stops with an error unless the first version that the file NEWS names is
# VERSION.
function(sieve_check_news news version)
  file(STRINGS "${news}" lines REGEX "^Version " LIMIT_COUNT 1 ENCODING UTF-8)
  if(NOT lines STREQUAL "Version ${version}")
    message(FATAL_ERROR "${news} does not name version ${version} first, "
      "but \"${lines}\": add its entry before the release")
  endif()
endfunction()
