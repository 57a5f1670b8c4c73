# Configures and builds the program, without its tests, in the new folder
# BUILD_DIR, whose path may hold what a shell would expand or split: both
# steps must succeed.
#
#   SOURCE_DIR         the project's source tree
#   CONFIGURE_OPTIONS  options that configure it as this build is
#   CONFIG             the configuration to build, empty without a build type
#   BUILD_DIR          the build folder, removed first

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${BUILD_DIR}")
set(config_option "")
if(NOT CONFIG STREQUAL "")
  set(config_option --config ${CONFIG})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B "${BUILD_DIR}"
  ${CONFIGURE_OPTIONS} -DBUILD_TESTING=OFF COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --build "${BUILD_DIR}" ${config_option}
  --target SieveOfEratosthenes COMMAND_ERROR_IS_FATAL ANY)
