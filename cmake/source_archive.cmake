# Makes the source archive of the commit checked out in SOURCE_DIR, with every
# tracked file under one top folder, checks that it is not empty, writes the
# record of what made it beside it, then SHA256SUMS for every archive in
# FOLDER.
#
#   GIT         git
#   SOURCE_DIR  the git checkout
#   NAME        the archive's name and top folder, such as
#               SieveOfEratosthenes-1.0.0, which ends in the version that
#               NEWS must name first
#   FOLDER      where the archive and SHA256SUMS go

cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/news.cmake)
string(REGEX REPLACE "^.*-" "" version "${NAME}")
sieve_check_news("${SOURCE_DIR}/NEWS" "${version}")

# git's reason, where it gives one, is shown in English, as ours is.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C
    ${GIT} status --porcelain --untracked-files=no
  WORKING_DIRECTORY ${SOURCE_DIR}
  OUTPUT_VARIABLE changes ERROR_VARIABLE error RESULT_VARIABLE status)
if(NOT status STREQUAL "0")
  # Such as a checkout that another user owns: git says what to do.
  message(FATAL_ERROR "git cannot read ${SOURCE_DIR}, whose HEAD the source "
    "archive is made from (status ${status}):\n${error}")
endif()
if(NOT changes STREQUAL "")
  message(WARNING "The work tree has changes that the source archive, made "
    "from HEAD, does not hold:\n${changes}")
endif()

# git archive gives every entry the commit's time and fills in the
# export-subst lines. Its tar stream has been the same for years, but its
# own gzip has not (git 2.38 changed it), and a maintainer's tar.umask or
# tar.tar.gz.command would change the bytes: so the umask is git's default,
# given here, and the stream is compressed by GNU gzip at level 9, with no
# name or time stamp of its own (-n).
find_program(GZIP_EXECUTABLE gzip)
if(NOT GZIP_EXECUTABLE)
  message(FATAL_ERROR "gzip, which compresses the source archive, is not found")
endif()
set(archive ${NAME}.tar.gz)
file(MAKE_DIRECTORY "${FOLDER}")
execute_process(
  COMMAND ${GIT} -c tar.umask=0002 archive --format=tar --prefix=${NAME}/ HEAD
  COMMAND ${GZIP_EXECUTABLE} -9 -n
  WORKING_DIRECTORY ${SOURCE_DIR}
  OUTPUT_FILE "${FOLDER}/${archive}"
  ERROR_VARIABLE error
  RESULTS_VARIABLE statuses)
if(NOT statuses STREQUAL "0;0")
  file(REMOVE "${FOLDER}/${archive}")
  message(FATAL_ERROR "git archive | gzip failed (exit statuses ${statuses}):\n"
    "${error}")
endif()
message(STATUS "${FOLDER}/${archive}")

include(${CMAKE_CURRENT_LIST_DIR}/check_archive.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/sha256sums.cmake)
sieve_archive_entries("${FOLDER}/${archive}" "${FOLDER}/${NAME}-packed" entries)
file(REMOVE_RECURSE "${FOLDER}/${NAME}-packed")
include(${CMAKE_CURRENT_LIST_DIR}/toolchain_record.cmake)
sieve_write_toolchain_record("${FOLDER}/${archive}.toolchain.txt"
  "${CMAKE_COMMAND}" "${GIT}" "${GZIP_EXECUTABLE}")
sieve_write_sha256sums("${FOLDER}")
