# Checks that cpack keeps SHA256SUMS in its package folder current: into a
# folder that already holds another archive, and a SHA256SUMS with a line
# for an archive that is gone, it packages this build twice, with two
# release times, so that the second package replaces the first with other
# bytes. SHA256SUMS must then list exactly the archives in the folder, each
# with its sum as it is now.
#
#   CPACK         cpack
#   CPACK_CONFIG  this build's CPackConfig.cmake
#   CONFIG        the configuration to package, empty without a build type
#   WORK_DIR      a folder of the test's own, emptied first

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK_DIR})
file(WRITE ${WORK_DIR}/Other-1.0-win32.zip "another archive")
file(WRITE ${WORK_DIR}/SHA256SUMS
  "0000000000000000000000000000000000000000000000000000000000000000  Gone.tar.gz\n")

include(${CMAKE_CURRENT_LIST_DIR}/run_checked.cmake)
foreach(epoch IN ITEMS 1600000000 1700000000)
  run_checked(${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${epoch}
    "${CPACK}" --config "${CPACK_CONFIG}" -C "${CONFIG}" -B "${WORK_DIR}")
endforeach()

file(GLOB archives RELATIVE ${WORK_DIR} ${WORK_DIR}/*.tar.gz ${WORK_DIR}/*.zip)
set(expected "")
foreach(archive IN LISTS archives)
  file(SHA256 ${WORK_DIR}/${archive} hash)
  string(APPEND expected "${hash}  ${archive}\n")
endforeach()
file(READ ${WORK_DIR}/SHA256SUMS sums)
if(NOT sums STREQUAL expected)
  message(FATAL_ERROR "SHA256SUMS holds:\n${sums}expected:\n${expected}")
endif()
message(STATUS "SHA256SUMS:\n${sums}")
