# Checks that wine_run writes only into the build tree of the program that
# it runs: with HOME and TMPDIR new, empty folders (and no XDG folders of
# the user's), it runs the program from a build tree of the test's own,
# whose wine prefix it must make there. The report must be written, the
# prefix be in that build tree, and HOME and TMPDIR still be empty: wine's
# menu builder writes into HOME, and wine's server into TMPDIR.
#
#   WINE_RUN  tools/wine_run
#   PROGRAM   the Windows program
#   EXPECTED  the expected report
#   WORK_DIR  a folder of the test's own, emptied first

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK_DIR})
set(home ${WORK_DIR}/home)
set(tmp ${WORK_DIR}/tmp)
set(build ${WORK_DIR}/build)
file(MAKE_DIRECTORY ${home} ${tmp})
# What makes a folder a build tree for wine_run.
file(WRITE ${build}/CMakeCache.txt "")
file(COPY ${PROGRAM} DESTINATION ${build})
cmake_path(GET PROGRAM FILENAME name)

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=WINEPREFIX --unset=XDG_CONFIG_HOME
    --unset=XDG_DATA_HOME --unset=XDG_CACHE_HOME --unset=XDG_STATE_HOME
    HOME=${home} TMPDIR=${tmp} ${WINE_RUN} ${build}/${name}
  OUTPUT_FILE ${WORK_DIR}/report
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
file(READ ${WORK_DIR}/report report)
file(READ ${EXPECTED} expected)
if(NOT status STREQUAL "0" OR NOT report STREQUAL expected)
  message(FATAL_ERROR "wine_run ${name} exited with ${status} and wrote "
    "[${report}], not the report:\n${errors}")
endif()
if(NOT EXISTS ${build}/wine-prefix/system.reg)
  message(FATAL_ERROR "wine_run made no wine prefix in ${build}")
endif()
execute_process(COMMAND find home tmp -mindepth 1
  WORKING_DIRECTORY ${WORK_DIR}
  OUTPUT_VARIABLE written)
if(NOT written STREQUAL "")
  message(FATAL_ERROR "wine_run wrote into HOME or TMPDIR (in ${WORK_DIR}):\n"
    "${written}")
endif()
