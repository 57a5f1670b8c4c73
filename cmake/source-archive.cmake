# Makes the source archive of the commit checked out in SOURCE_DIR, with every
# tracked file under one top folder, checks that it holds the program's
# source, then writes SHA256SUMS for every archive in FOLDER.
#
#   GIT         git
#   SOURCE_DIR  the git checkout
#   NAME        the archive's name and top folder, such as
#               SieveOfEratosthenes-1.0.0
#   FOLDER      where the archive and SHA256SUMS go

cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${GIT} status --porcelain --untracked-files=no
  WORKING_DIRECTORY ${SOURCE_DIR}
  OUTPUT_VARIABLE changes)
if(NOT changes STREQUAL "")
  message(WARNING "The work tree has changes that the source archive, made "
    "from HEAD, does not hold:\n${changes}")
endif()

# git archive gives every entry the commit's time and fills in the
# export-subst lines; its own gzip writes no time stamp.
set(archive ${NAME}.tar.gz)
file(MAKE_DIRECTORY ${FOLDER})
execute_process(
  COMMAND ${GIT} archive --format=tar.gz --prefix=${NAME}/
    --output=${FOLDER}/${archive} HEAD
  WORKING_DIRECTORY ${SOURCE_DIR}
  RESULT_VARIABLE status)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "git archive failed (${status})")
endif()
message(STATUS "${FOLDER}/${archive}")

include(${CMAKE_CURRENT_LIST_DIR}/sha256sums.cmake)
sieve_check_packed("${FOLDER}/${archive}" ${NAME}/SieveOfEratosthenes.cpp
  "${FOLDER}/${NAME}-packed")
sieve_write_sha256sums("${FOLDER}")
