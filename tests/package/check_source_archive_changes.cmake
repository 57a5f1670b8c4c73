# Checks that the source archive's step warns of changes to tracked files,
# which the archive, made from HEAD, does not hold, and only of those. The
# step runs on a repository of the test's own, with the program's source
# and NEWS committed, and with no git configuration of the user's: with
# its work tree clean, it must say nothing of changes; once NEWS has
# changed, it must warn and name the file.
#
#   GIT         git
#   SOURCE_DIR  the project's source tree, whose program's source and NEWS
#               are copied
#   NAME        the archive's name without .tar.gz
#   WORK_DIR    a folder of the test's own, emptied first

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK_DIR})
set(repository ${WORK_DIR}/repository)
file(MAKE_DIRECTORY ${repository})
file(COPY ${SOURCE_DIR}/SieveOfEratosthenes.cpp ${SOURCE_DIR}/NEWS
  DESTINATION ${repository})
file(WRITE ${WORK_DIR}/empty.gitconfig "")
set(ENV{GIT_CONFIG_NOSYSTEM} 1)
set(ENV{GIT_CONFIG_GLOBAL} ${WORK_DIR}/empty.gitconfig)
include(${CMAKE_CURRENT_LIST_DIR}/../harness/run_checked.cmake)
run_checked(${GIT} init --quiet WORKING_DIRECTORY ${repository})
run_checked(${GIT} add SieveOfEratosthenes.cpp NEWS WORKING_DIRECTORY ${repository})
run_checked(${GIT} -c user.name=Test -c user.email=test@example.org
  commit --quiet -m "The program" WORKING_DIRECTORY ${repository})

# Makes the archive into WORK_DIR/FOLDER; sets `said` to what the step said.
function(make_archive folder)
  execute_process(COMMAND ${CMAKE_COMMAND} "-DGIT=${GIT}"
      -DSOURCE_DIR=${repository} "-DNAME=${NAME}"
      -DFOLDER=${WORK_DIR}/${folder}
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
file(APPEND ${repository}/NEWS "A change that is not committed.\n")
make_archive(changed)
string(REGEX REPLACE "[ \n]+" " " flattened "${said}")
if(NOT flattened MATCHES "The work tree has changes .* M NEWS")
  message(FATAL_ERROR "a changed NEWS is not warned of:\n${said}")
endif()
