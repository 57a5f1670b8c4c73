# Packages this build into a folder whose path holds [ and ], where CPack
# 3.25 makes empty archives and reports success. The release must not end
# in success with such an archive: either cpack succeeds and the archive
# holds the program, or it fails, saying why, and leaves no archive for
# SHA256SUMS or a user to take.
#
#   CPACK         cpack
#   CPACK_CONFIG  this build's CPackConfig.cmake
#   CONFIG        the configuration to package, empty without a build type
#   PROGRAM       the program's path below the archive's top folder
#   WORK_DIR      a folder of the test's own, emptied first

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK_DIR})
set(folder "${WORK_DIR}/packages [v1]")
include(${CMAKE_CURRENT_LIST_DIR}/../harness/run_checked.cmake)
set(arguments "")
foreach(argument IN ITEMS "${CPACK}" --config "${CPACK_CONFIG}" -C "${CONFIG}"
    -B "${folder}")
  append_argument(arguments "${argument}")
endforeach()
run_command(status output . "${arguments}")
message("${output}")

include(${CPACK_CONFIG})
if(CPACK_GENERATOR STREQUAL "ZIP")
  set(archive "${folder}/${CPACK_PACKAGE_FILE_NAME}.zip")
else()
  set(archive "${folder}/${CPACK_PACKAGE_FILE_NAME}.tar.gz")
endif()
if(status STREQUAL "0")
  file(ARCHIVE_EXTRACT INPUT "${archive}" DESTINATION ${WORK_DIR}/unpacked)
  set(program ${CPACK_PACKAGE_FILE_NAME}/${PROGRAM})
  if(NOT EXISTS ${WORK_DIR}/unpacked/${program})
    message(FATAL_ERROR "cpack succeeded, but ${archive} does not hold ${program}")
  endif()
  message(STATUS "cpack packaged into ${folder}")
  return()
endif()
# CMake wraps its messages at a width of its own, blanks and all.
string(REGEX REPLACE "[ \n]+" " " said "${output}")
if(NOT said MATCHES "is empty, so it was removed[.] CPack packs no files where the path")
  message(FATAL_ERROR "cpack failed (${status}), but not for the folder's name")
endif()
if(EXISTS "${archive}")
  message(FATAL_ERROR "cpack failed, but left ${archive}")
endif()
if(EXISTS "${folder}/SHA256SUMS")
  file(READ "${folder}/SHA256SUMS" sums)
  if(NOT sums STREQUAL "")
    message(FATAL_ERROR "cpack failed, but ${folder}/SHA256SUMS lists:\n${sums}")
  endif()
endif()
