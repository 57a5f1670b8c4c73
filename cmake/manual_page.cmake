# The manual page, made from doc/SieveOfEratosthenes.1.in for the Linux
# program only.
if(NOT WIN32)
  # The manual page's header names this version and the release's date,
  # which string(TIMESTAMP) takes from SOURCE_DATE_EPOCH; the environment is
  # then left as it was given.
  set(sieve_given_epoch "$ENV{SOURCE_DATE_EPOCH}")
  if(NOT sieve_source_date_epoch STREQUAL "")
    set(ENV{SOURCE_DATE_EPOCH} ${sieve_source_date_epoch})
  endif()
  string(TIMESTAMP SIEVE_MANUAL_DATE "%Y-%m-%d" UTC)
  if(sieve_given_epoch STREQUAL "")
    unset(ENV{SOURCE_DATE_EPOCH})
  endif()
  configure_file(doc/SieveOfEratosthenes.1.in SieveOfEratosthenes.1 @ONLY)
endif()
