# Read by CPack before it makes each package, with the environment of the
# cpack run, which need not be that of the configure step.
include(${CMAKE_CURRENT_LIST_DIR}/source-date-epoch.cmake)
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} AND NOT CPACK_SIEVE_SOURCE_DATE_EPOCH STREQUAL "")
  set(ENV{SOURCE_DATE_EPOCH} "${CPACK_SIEVE_SOURCE_DATE_EPOCH}")
endif()
# A .zip holds its entries' times in local time, so the same commit would
# give another archive in every time zone.
set(ENV{TZ} UTC0)
