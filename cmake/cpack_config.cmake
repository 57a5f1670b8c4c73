# Read by CPack before it makes each package, with the environment of the
# cpack run, which need not be that of the configure step. The release time
# that the configure step checked is set here for the first package of a
# run and found again by the next one, which need not check it again.

# CPack reads this file with no policies set.
cmake_policy(VERSION 3.25)

if("$ENV{SOURCE_DATE_EPOCH}" STREQUAL ""
    OR NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "${CPACK_SIEVE_SOURCE_DATE_EPOCH}")
  include(${CMAKE_CURRENT_LIST_DIR}/source_date_epoch.cmake)
endif()
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} AND NOT CPACK_SIEVE_SOURCE_DATE_EPOCH STREQUAL "")
  set(ENV{SOURCE_DATE_EPOCH} "${CPACK_SIEVE_SOURCE_DATE_EPOCH}")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/news.cmake)
sieve_check_news("${CPACK_SIEVE_NEWS}" "${CPACK_PACKAGE_VERSION}")
# A .zip holds its entries' times in local time, so the same commit would
# give another archive in every time zone.
set(ENV{TZ} UTC0)
# The archives record the building user and group as the owner of every
# file (CPack has no setting for it), so only root, or fakeroot, gives the
# published bytes.
if(CMAKE_HOST_UNIX)
  execute_process(COMMAND id -u OUTPUT_VARIABLE uid
    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(uid MATCHES "^[1-9][0-9]*$")
    message(WARNING "The archive records user ${uid} as the owner of its "
      "files, so its bytes are not those of a release. Package under "
      "fakeroot to record root, as in: "
      "fakeroot cmake --workflow --preset release")
  endif()
endif()
# An archive's README (packages.cmake) is a component that the install
# leaves out; CPack adds it to the archives alone.
if(CPACK_SIEVE_ARCHIVE_README AND CPACK_GENERATOR IN_LIST CPACK_SIEVE_ARCHIVE_GENERATORS)
  list(GET CPACK_INSTALL_CMAKE_PROJECTS 0 1 project)
  list(APPEND CPACK_INSTALL_CMAKE_PROJECTS ${project} archive_readme /)
endif()
