# Installs a build with DESTDIR, a new folder, and --prefix /usr, and checks
# that it installs the EXPECTED files and nothing else: each a path
# relative to the prefix, or an absolute one, which the prefix does not
# move, and DESTDIR goes before both. Where a file would land outside
# DESTDIR (an install folder that climbs out with ..), nothing is installed
# and the test is skipped, saying so.
#
#   BUILD_DIR  the build to install
#   CONFIG     its configuration, empty without a build type
#   EXPECTED   the files, as a list
#   WORK_DIR   a folder of the test's own, emptied first

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
# The install resolves DESTDIR as it is, through any symbolic link.
file(REAL_PATH ${WORK_DIR} destdir)
set(files "")
foreach(file IN LISTS EXPECTED)
  cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY /usr)
  cmake_path(SET file NORMALIZE "${destdir}${file}")
  cmake_path(IS_PREFIX destdir "${file}" NORMALIZE inside)
  if(NOT inside)
    message("skipped: ${file} would lie outside DESTDIR, ${destdir}")
    return()
  endif()
  list(APPEND files "${file}")
endforeach()

set(config_option "")
if(NOT CONFIG STREQUAL "")
  set(config_option --config ${CONFIG})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${destdir}
  ${CMAKE_COMMAND} --install ${BUILD_DIR} ${config_option} --prefix /usr
  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
# The folder's own name is no pattern: [ ] * and ? in it match themselves.
string(REGEX REPLACE "([][*?])" "[\\1]" pattern "${destdir}")
file(GLOB_RECURSE installed LIST_DIRECTORIES false "${pattern}/*")
list(SORT files)
list(SORT installed)
if(NOT installed STREQUAL files)
  list(JOIN files "\n  " files)
  list(JOIN installed "\n  " installed)
  message(FATAL_ERROR "expected the files\n  ${files}\ninstalled:\n  ${installed}")
endif()
