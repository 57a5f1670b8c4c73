# Checks that an empty SOURCE_DATE_EPOCH counts as unset, at the configure
# step and at cpack time: the release is dated by its commit (or by what
# this build was given), not by the time of the build.
#
#   STEP       "configure": a new build of SOURCE_DIR, configured with
#              CONFIGURE_OPTIONS (such as the generator), must be given the
#              release time EXPECTED;
#              "cpack": every entry of the package that cpack (CPACK)
#              makes of this build (CPACK_CONFIG, its CPackConfig.cmake, in
#              the configuration CONFIG, empty without a build type) must
#              carry the time EXPECTED
#   EXPECTED   the release time of this build, in seconds since 1970
#   WORK_DIR   a folder of the test's own, emptied first

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK_DIR})

include(${CMAKE_CURRENT_LIST_DIR}/../harness/run_checked.cmake)
# Each command runs with SOURCE_DATE_EPOCH set and empty. set(ENV{...} "")
# would unset it.
set(empty_epoch ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=)

if(STEP STREQUAL "configure")
  run_checked(${empty_epoch} ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}
    ${CONFIGURE_OPTIONS} -DBUILD_TESTING=OFF)
  # What the configure step hands on to cpack.
  include(${WORK_DIR}/CPackConfig.cmake)
  if(NOT CPACK_SIEVE_SOURCE_DATE_EPOCH STREQUAL EXPECTED)
    message(FATAL_ERROR "with SOURCE_DATE_EPOCH empty, the configure step "
      "dates the release \"${CPACK_SIEVE_SOURCE_DATE_EPOCH}\", not ${EXPECTED}")
  endif()
elseif(STEP STREQUAL "cpack")
  run_checked(${empty_epoch} "${CPACK}" --config "${CPACK_CONFIG}"
    -C "${CONFIG}" -B "${WORK_DIR}")
  file(GLOB packages ${WORK_DIR}/*.tar.gz ${WORK_DIR}/*.zip)
  if(NOT packages)
    message(FATAL_ERROR "cpack made no package in ${WORK_DIR}")
  endif()
  file(ARCHIVE_EXTRACT INPUT ${packages} DESTINATION ${WORK_DIR}/unpacked)
  file(GLOB_RECURSE entries ${WORK_DIR}/unpacked/*)
  foreach(entry IN LISTS entries)
    file(TIMESTAMP ${entry} time "%s" UTC)
    if(NOT time STREQUAL EXPECTED)
      message(FATAL_ERROR "with SOURCE_DATE_EPOCH empty, ${packages} holds "
        "${entry} with the time ${time}, not ${EXPECTED}")
    endif()
  endforeach()
else()
  message(FATAL_ERROR "STEP: expected configure or cpack, got \"${STEP}\"")
endif()
