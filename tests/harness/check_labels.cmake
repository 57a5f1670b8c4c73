# Checks that every test of a build carries the label of the folder that
# registers it, as CTest lists the tests (ctest --show-only=json-v1), the
# ones that GoogleTest discovers included: each must have one of the
# folders' labels.
#
#   CTEST      ctest
#   BUILD_DIR  the build
#   CONFIG     its configuration, empty without a build type

cmake_minimum_required(VERSION 3.25)

set(folder_labels routine program binary documents build install package
  presets harness)

set(config_option "")
if(NOT CONFIG STREQUAL "")
  set(config_option -C ${CONFIG})
endif()
execute_process(COMMAND ${CTEST} --test-dir ${BUILD_DIR} ${config_option}
    --show-only=json-v1
  OUTPUT_VARIABLE json RESULT_VARIABLE status)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "ctest --show-only=json-v1 failed (${status}):\n${json}")
endif()

string(JSON count LENGTH "${json}" tests)
math(EXPR last "${count} - 1")
set(unlabelled "")
foreach(i RANGE ${last})
  string(JSON name GET "${json}" tests ${i} name)
  set(labels "")
  string(JSON properties ERROR_VARIABLE none LENGTH "${json}" tests ${i} properties)
  if(NOT none AND properties GREATER 0)
    math(EXPR last_property "${properties} - 1")
    foreach(j RANGE ${last_property})
      string(JSON property GET "${json}" tests ${i} properties ${j} name)
      if(property STREQUAL "LABELS")
        string(JSON values GET "${json}" tests ${i} properties ${j} value)
        string(JSON length LENGTH "${values}")
        math(EXPR last_value "${length} - 1")
        foreach(k RANGE ${last_value})
          string(JSON label GET "${values}" ${k})
          list(APPEND labels "${label}")
        endforeach()
      endif()
    endforeach()
  endif()
  set(found OFF)
  foreach(label IN LISTS labels)
    if(label IN_LIST folder_labels)
      set(found ON)
    endif()
  endforeach()
  if(NOT found)
    string(APPEND unlabelled "\n  ${name}: [${labels}]")
  endif()
endforeach()
if(unlabelled)
  message(FATAL_ERROR "tests without their folder's label:${unlabelled}")
endif()
message(STATUS "every one of the ${count} tests carries its folder's label")
