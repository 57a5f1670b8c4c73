# Checks that every step that makes an archive keeps SHA256SUMS in its
# folder current and sorted. Into a folder that already holds two other
# archives, whose names sort before and after this project's, and a
# SHA256SUMS with a line for an archive that is gone, cpack packages this
# build twice, with two release times, so that the second package replaces
# the first with other bytes; then the source archive is made, last, as the
# release steps make it. After each step SHA256SUMS must list exactly the
# archives in the folder, sorted, each with its sum as it is now. Then the
# source archive is made in a folder whose name holds [ ] * and ?, beside
# the other two: SHA256SUMS there must list all three.
#
#   CPACK         cpack
#   CPACK_CONFIG  this build's CPackConfig.cmake
#   CONFIG        the configuration to package, empty without a build type
#   WORK_DIR      a folder of the test's own, emptied first
#   GIT           git, or empty where this build makes no source archive;
#                 where git refuses the checkout, the source archive is left
#                 out, and the test says so
#   SOURCE_DIR    with GIT, the git checkout
#   SOURCE_NAME   with GIT, the source archive's name without .tar.gz

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK_DIR})
set(others Other-1.0-win32.zip Zebra-2.0.tar.gz)
foreach(other IN LISTS others)
  file(WRITE ${WORK_DIR}/${other} "another archive")
endforeach()
file(WRITE ${WORK_DIR}/SHA256SUMS
  "0000000000000000000000000000000000000000000000000000000000000000  Gone.tar.gz\n")

include(${CMAKE_CURRENT_LIST_DIR}/../harness/skips.cmake)
if(GIT)
  leave_out_if_git_refuses("${GIT}" "${SOURCE_DIR}" GIT)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/../harness/run_checked.cmake)

# Checks that FOLDER/SHA256SUMS lists the archives NAMES..., sorted, each
# with its sum.
function(check_sums folder)
  set(names ${ARGN})
  list(SORT names)
  set(expected "")
  foreach(name IN LISTS names)
    file(SHA256 "${folder}/${name}" hash)
    string(APPEND expected "${hash}  ${name}\n")
  endforeach()
  file(READ "${folder}/SHA256SUMS" sums)
  if(NOT sums STREQUAL expected)
    message(FATAL_ERROR "${folder}/SHA256SUMS holds:\n${sums}"
      "expected:\n${expected}")
  endif()
  message(STATUS "${folder}/SHA256SUMS:\n${sums}")
endfunction()

# After a step: the folder holds COUNT archives, and SHA256SUMS lists them.
function(check_folder count)
  # The folder's name is no pattern.
  string(REGEX REPLACE "([][*?])" "[\\1]" pattern "${WORK_DIR}")
  file(GLOB archives RELATIVE ${WORK_DIR} "${pattern}/*.tar.gz" "${pattern}/*.zip")
  list(LENGTH archives found)
  if(NOT found EQUAL count)
    message(FATAL_ERROR "${WORK_DIR} holds ${archives}, not ${count} archives")
  endif()
  check_sums(${WORK_DIR} ${archives})
endfunction()

# The first package sorts between the other two.
foreach(epoch IN ITEMS 1600000000 1700000000)
  run_checked(${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${epoch}
    "${CPACK}" --config "${CPACK_CONFIG}" -C "${CONFIG}" -B "${WORK_DIR}")
  check_folder(3)
endforeach()

# The source archive, made into FOLDER.
function(make_source_archive folder)
  run_checked(${CMAKE_COMMAND} "-DGIT=${GIT}" "-DSOURCE_DIR=${SOURCE_DIR}"
    "-DNAME=${SOURCE_NAME}" "-DFOLDER=${folder}"
    -P ${CMAKE_CURRENT_LIST_DIR}/../../cmake/source_archive.cmake)
endfunction()
if(GIT)
  make_source_archive(${WORK_DIR})
  check_folder(4)

  set(odd "${WORK_DIR}/odd [v1]*?")
  foreach(other IN LISTS others)
    file(COPY ${WORK_DIR}/${other} DESTINATION "${odd}")
  endforeach()
  make_source_archive("${odd}")
  check_sums("${odd}" ${others} ${SOURCE_NAME}.tar.gz)
endif()
