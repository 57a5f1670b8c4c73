# Checks which presets a Windows host and this one are offered: on Windows
# only the Visual Studio ones (MSVC and clang-cl), here none of them. The
# Windows host is played by a copy of CMakePresets.json whose conditions name
# this host instead.
#
#   SOURCE_DIR  the project's source tree
#   WORK_DIR    a folder for the copy
#   HOST        this host's system name (CMAKE_HOST_SYSTEM_NAME)

cmake_minimum_required(VERSION 3.25)

# The configure, build and test presets that `cmake --list-presets=all` run
# in DIR lists, as "kind:name" items.
function(listed_presets dir result)
  execute_process(COMMAND ${CMAKE_COMMAND} --list-presets=all
    WORKING_DIRECTORY ${dir}
    OUTPUT_VARIABLE output
    RESULT_VARIABLE status)
  if(NOT status STREQUAL "0")
    message(FATAL_ERROR "cmake --list-presets=all failed in ${dir}:\n${output}")
  endif()
  string(REPLACE "\n" ";" lines "${output}")
  set(presets "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^Available ([a-z]+) presets:")
      set(kind ${CMAKE_MATCH_1})
    elseif(line MATCHES "^  \"([^\"]+)\"" AND NOT kind STREQUAL "workflow")
      list(APPEND presets "${kind}:${CMAKE_MATCH_1}")
    endif()
  endforeach()
  set(${result} "${presets}" PARENT_SCOPE)
endfunction()

file(READ ${SOURCE_DIR}/CMakePresets.json presets)
string(REPLACE "\"rhs\": \"Windows\"" "\"rhs\": \"${HOST}\""
  windows_presets "${presets}")
if(windows_presets STREQUAL presets)
  message(FATAL_ERROR "no preset condition names the Windows host")
endif()
file(WRITE ${WORK_DIR}/windows-host/CMakePresets.json "${windows_presets}")

listed_presets(${SOURCE_DIR} here)
listed_presets(${WORK_DIR}/windows-host windows)
message(STATUS "offered here: ${here}")
message(STATUS "offered on Windows: ${windows}")

set(expected_windows configure:msvc configure:clang-cl
  build:msvc build:clang-cl test:msvc test:clang-cl)
if(NOT windows STREQUAL expected_windows)
  message(FATAL_ERROR "a Windows host is offered ${windows}; "
    "expected only ${expected_windows}")
endif()
foreach(preset IN LISTS here)
  if(preset MATCHES ":(msvc|clang-cl)")
    message(FATAL_ERROR "${preset} is offered on ${HOST}")
  endif()
endforeach()
foreach(preset IN ITEMS configure:default configure:test build:test test:test)
  if(NOT preset IN_LIST here)
    message(FATAL_ERROR "${preset} is not offered on ${HOST}")
  endif()
endforeach()
