# Checks that a relative CPACK_PACKAGE_DIRECTORY counts from the build
# folder: a new build of SOURCE_DIR, configured with
# -DCPACK_PACKAGE_DIRECTORY=packages, is packaged by cpack run in another
# folder and, in a git checkout, given its source archive; both archives,
# the record of what made each, and SHA256SUMS must land in the build
# folder's packages/.
#
#   SOURCE_DIR         the project's source tree
#   CONFIGURE_OPTIONS  options that configure it as this build is
#   CONFIG             the configuration to build, empty without a build type
#   CPACK              cpack
#   SOURCE_ARCHIVE     ON where the build has the source_archive target
#   GIT                with SOURCE_ARCHIVE, git: where it refuses the
#                      checkout, the source archive is left out, and the
#                      test says so
#   WORK_DIR           a folder of the test's own, emptied first

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK_DIR})
set(build ${WORK_DIR}/build)
file(MAKE_DIRECTORY ${WORK_DIR}/elsewhere)
include(${CMAKE_CURRENT_LIST_DIR}/../harness/skips.cmake)
if(SOURCE_ARCHIVE)
  leave_out_if_git_refuses("${GIT}" "${SOURCE_DIR}" SOURCE_ARCHIVE)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/../harness/run_checked.cmake)
run_checked(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${build} ${CONFIGURE_OPTIONS}
  -DBUILD_TESTING=OFF -DCPACK_PACKAGE_DIRECTORY=packages)
run_checked(${CMAKE_COMMAND} --build ${build} --config "${CONFIG}")
run_checked("${CPACK}" --config ${build}/CPackConfig.cmake -C "${CONFIG}"
  WORKING_DIRECTORY ${WORK_DIR}/elsewhere)
include(${build}/CPackConfig.cmake)
if(CPACK_GENERATOR STREQUAL "ZIP")
  set(archives ${CPACK_PACKAGE_FILE_NAME}.zip)
else()
  set(archives ${CPACK_PACKAGE_FILE_NAME}.tar.gz)
endif()
if(SOURCE_ARCHIVE)
  run_checked(${CMAKE_COMMAND} --build ${build} --config "${CONFIG}"
    --target source_archive WORKING_DIRECTORY ${WORK_DIR}/elsewhere)
  list(APPEND archives ${CPACK_PACKAGE_NAME}-${CPACK_PACKAGE_VERSION}.tar.gz)
endif()

foreach(file IN LISTS archives ITEMS SHA256SUMS)
  if(NOT EXISTS ${build}/packages/${file})
    message(FATAL_ERROR "${file} is not in ${build}/packages")
  endif()
endforeach()
# Beside each archive, the record of what made it: where dpkg is, the
# package of what packed it (CMake, or gzip for the source archive) among
# the rest; elsewhere, a line that says it could not be read.
find_program(DPKG dpkg)
foreach(archive IN LISTS archives)
  set(record ${build}/packages/${archive}.toolchain.txt)
  if(NOT EXISTS ${record})
    message(FATAL_ERROR "${archive} has no record of what made it beside it")
  endif()
  file(READ ${record} text)
  set(packer cmake)
  if(archive STREQUAL "${CPACK_PACKAGE_NAME}-${CPACK_PACKAGE_VERSION}.tar.gz")
    set(packer gzip)
  endif()
  if(DPKG AND NOT text MATCHES "\n${packer}:[a-z0-9]+ [^\n]+\n")
    message(FATAL_ERROR "${record} does not name ${packer}'s package:\n${text}")
  elseif(NOT DPKG AND NOT text MATCHES "No dpkg here")
    message(FATAL_ERROR "${record} does not say that it could not read:\n${text}")
  endif()
endforeach()
file(STRINGS ${build}/packages/SHA256SUMS lines)
list(LENGTH lines listed)
list(LENGTH archives made)
if(NOT listed EQUAL made)
  message(FATAL_ERROR "${build}/packages/SHA256SUMS lists ${lines}, "
    "not ${archives}")
endif()
file(GLOB strays ${WORK_DIR}/elsewhere/*)
if(strays)
  message(FATAL_ERROR "packaging wrote into the folder it was run in: ${strays}")
endif()
