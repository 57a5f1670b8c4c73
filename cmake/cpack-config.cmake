# Read by CPack before it makes each package.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} AND NOT CPACK_SIEVE_SOURCE_DATE_EPOCH STREQUAL "")
  set(ENV{SOURCE_DATE_EPOCH} "${CPACK_SIEVE_SOURCE_DATE_EPOCH}")
endif()
# A .zip holds its entries' times in local time, so the same commit would
# give another archive in every time zone.
set(ENV{TZ} UTC0)
