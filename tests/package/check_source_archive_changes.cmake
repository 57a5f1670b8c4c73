# Checks that the source archive's step warns of changes to tracked files,
# which the archive, made from HEAD, does not hold, and only of those: made
# from a new clone of the checkout, whose work tree is clean, it must say
# nothing of changes; once a tracked file there has changed, it must warn
# and name the file. Where git refuses the checkout, the test is skipped,
# saying so.
#
#   GIT         git
#   SOURCE_DIR  the git checkout
#   NAME        the archive's name without .tar.gz
#   WORK_DIR    a folder of the test's own, emptied first

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK_DIR})
include(${CMAKE_CURRENT_LIST_DIR}/../harness/skips.cmake)
skip_if_git_refuses("${GIT}" "${SOURCE_DIR}")
include(${CMAKE_CURRENT_LIST_DIR}/../harness/run_checked.cmake)
set(clone ${WORK_DIR}/clone)
run_checked(${GIT} clone --quiet --no-local "${SOURCE_DIR}" ${clone})

# Makes the archive into WORK_DIR/FOLDER; sets `said` to what the step said.
function(make_archive folder)
  execute_process(COMMAND ${CMAKE_COMMAND} "-DGIT=${GIT}" -DSOURCE_DIR=${clone}
      "-DNAME=${NAME}" -DFOLDER=${WORK_DIR}/${folder}
      -P ${CMAKE_CURRENT_LIST_DIR}/../../cmake/source_archive.cmake
    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
  if(NOT status STREQUAL "0")
    message(FATAL_ERROR "the source archive's step failed (${status}):\n${output}")
  endif()
  set(said "${output}" PARENT_SCOPE)
endfunction()

make_archive(clean)
if(said MATCHES "The work tree has changes")
  message(FATAL_ERROR "a clean work tree is said to have changes:\n${said}")
endif()
file(APPEND ${clone}/NEWS "A change that is not committed.\n")
make_archive(changed)
string(REGEX REPLACE "[ \n]+" " " flattened "${said}")
if(NOT flattened MATCHES "The work tree has changes .* M NEWS")
  message(FATAL_ERROR "a changed NEWS is not warned of:\n${said}")
endif()
