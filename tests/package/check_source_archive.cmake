# Checks that the source archive's bytes do not depend on the maintainer's
# git: made once with no git configuration and once with a global one that
# sets tar.umask to the user's umask (077 here) and its own gzip command for
# tar.gz, the two archives must be the same file, compressed by gzip at
# level 9 with no name or time stamp in its header. The user's
# safe.directory entries, which let git read a checkout that another user
# owns, are passed on to both; where git refuses the checkout all the same,
# the test is skipped, saying so.
#
#   GIT         git
#   SOURCE_DIR  the git checkout
#   NAME        the archive's name without .tar.gz
#   WORK_DIR    a folder of the test's own, emptied first

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK_DIR})
file(WRITE ${WORK_DIR}/no.gitconfig "")
file(WRITE ${WORK_DIR}/maintainer.gitconfig
  "[tar]\n\tumask = user\n[tar \"tar.gz\"]\n\tcommand = gzip -1 -c\n")

include(${CMAKE_CURRENT_LIST_DIR}/../harness/skips.cmake)
skip_if_git_refuses("${GIT}" "${SOURCE_DIR}")
# Given as command-line configuration (GIT_CONFIG_COUNT), which git takes
# for safe.directory, as it does the user's own.
execute_process(COMMAND ${GIT} config --get-all safe.directory
  OUTPUT_VARIABLE safe_directories)
set(count 0)
string(APPEND safe_directories "\n")
string(FIND "${safe_directories}" "\n" end)
while(end GREATER 0)
  string(SUBSTRING "${safe_directories}" 0 ${end} safe_directory)
  math(EXPR end "${end} + 1")
  string(SUBSTRING "${safe_directories}" ${end} -1 safe_directories)
  string(FIND "${safe_directories}" "\n" end)
  set(ENV{GIT_CONFIG_KEY_${count}} safe.directory)
  set(ENV{GIT_CONFIG_VALUE_${count}} "${safe_directory}")
  math(EXPR count "${count} + 1")
endwhile()
set(ENV{GIT_CONFIG_COUNT} ${count})

include(${CMAKE_CURRENT_LIST_DIR}/../harness/run_checked.cmake)
foreach(config IN ITEMS no maintainer)
  run_checked(${CMAKE_COMMAND} -E env GIT_CONFIG_NOSYSTEM=1
    GIT_CONFIG_GLOBAL=${WORK_DIR}/${config}.gitconfig
    sh -c "umask 077 && exec \"$0\" \"$@\""
    ${CMAKE_COMMAND} "-DGIT=${GIT}" "-DSOURCE_DIR=${SOURCE_DIR}"
    "-DNAME=${NAME}" "-DFOLDER=${WORK_DIR}/${config}"
    -P ${CMAKE_CURRENT_LIST_DIR}/../../cmake/source_archive.cmake)
endforeach()

set(archive ${NAME}.tar.gz)
file(SHA256 ${WORK_DIR}/no/${archive} plain)
file(SHA256 ${WORK_DIR}/maintainer/${archive} configured)
if(NOT plain STREQUAL configured)
  message(FATAL_ERROR "the source archive's bytes follow git's configuration: "
    "${plain} without one, ${configured} with ${WORK_DIR}/maintainer.gitconfig")
endif()
# The gzip header (RFC 1952): deflate, no flags (so no file name), no time,
# XFL 2 (the slowest, best compression) and OS 3 (Unix), as gzip -9 -n
# writes it.
file(READ ${WORK_DIR}/no/${archive} header LIMIT 10 HEX)
if(NOT header STREQUAL "1f8b0800000000000203")
  message(FATAL_ERROR "${archive} starts with ${header}, not with the header "
    "of gzip -9 -n, 1f8b0800000000000203")
endif()
message(STATUS "${archive}: ${plain}, with or without git's configuration")
