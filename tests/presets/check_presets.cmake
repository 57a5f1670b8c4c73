# Checks the presets:
# - which ones a Windows host and this one are offered: on Windows only the
#   Visual Studio ones (MSVC and clang-cl), here none of them. The Windows
#   host is played by a copy of CMakePresets.json whose conditions name
#   this host instead;
# - that every configure preset that a test preset tests sets warnings as
#   errors, and that every one that a package preset packages fixes the
#   compiler (or names a toolchain file) and the flags, as CMake resolves
#   them (cmake --preset NAME -N), so that the environment's CXX,
#   CXXFLAGS, LDFLAGS and RCFLAGS do not reach a release;
# - that every workflow of such a configure preset runs its tests;
# - that the Visual Studio configure and workflow presets are shown as
#   untested.
#
#   SOURCE_DIR  the project's source tree
#   WORK_DIR    a folder for the copy
#   HOST        this host's system name (CMAKE_HOST_SYSTEM_NAME)

cmake_minimum_required(VERSION 3.25)

file(READ ${SOURCE_DIR}/CMakePresets.json json)

# The indices 0 to N - 1 of the array KIND ("configurePresets", ...), as the
# list `indices`; empty where the file has no such array.
function(preset_indices kind)
  string(JSON count ERROR_VARIABLE error LENGTH "${json}" ${kind})
  set(indices "")
  if(NOT error AND count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      list(APPEND indices ${i})
    endforeach()
  endif()
  set(indices "${indices}" PARENT_SCOPE)
endfunction()

# The member PATH... of preset I of KIND, or "" where it has none.
function(preset_member result kind i)
  string(JSON value ERROR_VARIABLE error GET "${json}" ${kind} ${i} ${ARGN})
  if(error)
    set(value "")
  endif()
  set(${result} "${value}" PARENT_SCOPE)
endfunction()

# The presets that `cmake --list-presets=all` run in DIR lists, but the
# workflow ones, as "kind:name" items.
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

# The Windows host's copy: every condition that names Windows names HOST.
set(windows_json "${json}")
foreach(kind IN ITEMS configurePresets buildPresets testPresets packagePresets)
  preset_indices(${kind})
  foreach(i IN LISTS indices)
    preset_member(rhs ${kind} ${i} condition rhs)
    if(rhs STREQUAL "Windows")
      string(JSON windows_json SET "${windows_json}" ${kind} ${i} condition rhs "\"${HOST}\"")
    endif()
  endforeach()
endforeach()
if(windows_json STREQUAL json)
  message(FATAL_ERROR "no preset condition names the Windows host")
endif()
file(WRITE ${WORK_DIR}/windows-host/CMakePresets.json "${windows_json}")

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

# The cache variables that configure preset NAME sets, as CMake resolves
# them, "VARIABLE=VALUE" lines; a preset for the other host is resolved in
# the Windows host's copy.
function(resolved_cache result name)
  foreach(dir IN ITEMS ${SOURCE_DIR} ${WORK_DIR}/windows-host)
    execute_process(COMMAND ${CMAKE_COMMAND} --preset ${name} -N
      WORKING_DIRECTORY ${dir}
      OUTPUT_VARIABLE output ERROR_VARIABLE error RESULT_VARIABLE status)
    if(status STREQUAL "0")
      set(${result} "${output}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "cmake --preset ${name} -N failed:\n${error}")
endfunction()

# The configure presets that a test preset tests.
set(tested "")
preset_indices(testPresets)
foreach(i IN LISTS indices)
  preset_member(configure testPresets ${i} configurePreset)
  if(configure)
    list(APPEND tested ${configure})
  endif()
endforeach()
list(REMOVE_DUPLICATES tested)
foreach(name IN LISTS tested)
  resolved_cache(cache ${name})
  if(NOT cache MATCHES "\n  CMAKE_COMPILE_WARNING_AS_ERROR=\"ON\"\n")
    message(FATAL_ERROR "the ${name} preset, which a test preset tests, "
      "does not set CMAKE_COMPILE_WARNING_AS_ERROR:\n${cache}")
  endif()
endforeach()
message(STATUS "tested, with warnings as errors: ${tested}")

# The configure presets that a package preset packages.
set(packaged "")
preset_indices(packagePresets)
foreach(i IN LISTS indices)
  preset_member(configure packagePresets ${i} configurePreset)
  list(APPEND packaged ${configure})
endforeach()
list(REMOVE_DUPLICATES packaged)
foreach(name IN LISTS packaged)
  resolved_cache(cache ${name})
  foreach(pattern IN ITEMS "CMAKE_(CXX_COMPILER|TOOLCHAIN_FILE)[:A-Z]*=\"[^\"]+\""
      "CMAKE_CXX_FLAGS=\"\"" "CMAKE_EXE_LINKER_FLAGS=\"\"" "CMAKE_RC_FLAGS=\"\"")
    if(NOT cache MATCHES "\n  ${pattern}\n")
      message(FATAL_ERROR "the ${name} preset, which a package preset "
        "packages, leaves the environment a say: it sets no ${pattern}:\n${cache}")
    endif()
  endforeach()
endforeach()
message(STATUS "packaged, with the compiler and the flags fixed: ${packaged}")

# Every workflow whose configure step is a tested preset has a test step.
preset_indices(workflowPresets)
foreach(i IN LISTS indices)
  preset_member(workflow workflowPresets ${i} name)
  preset_member(configure workflowPresets ${i} steps 0 name)
  string(JSON steps LENGTH "${json}" workflowPresets ${i} steps)
  set(has_test OFF)
  math(EXPR last "${steps} - 1")
  foreach(j RANGE ${last})
    preset_member(type workflowPresets ${i} steps ${j} type)
    if(type STREQUAL "test")
      set(has_test ON)
    endif()
  endforeach()
  if(configure IN_LIST tested AND NOT has_test)
    message(FATAL_ERROR "the ${workflow} workflow builds the tested preset "
      "${configure} but has no test step")
  endif()
endforeach()

# The Visual Studio presets, which no machine here can run, say so where
# they are listed: their configure and workflow presets' display names
# start with "Untested".
foreach(kind IN ITEMS configurePresets workflowPresets)
  preset_indices(${kind})
  foreach(i IN LISTS indices)
    preset_member(name ${kind} ${i} name)
    preset_member(shown ${kind} ${i} displayName)
    if(name MATCHES "^(msvc|clang-cl)$" AND NOT shown MATCHES "^Untested")
      message(FATAL_ERROR "the ${name} preset in ${kind} is shown as "
        "\"${shown}\", which does not start with \"Untested\"")
    endif()
  endforeach()
endforeach()
