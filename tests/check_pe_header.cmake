# Checks what a Windows program's PE header promises: a console program of
# the given image version, which needs the given Windows (subsystem and OS
# version), with ASLR, DEP and terminal-server awareness asked for.
#
#   OBJDUMP            the toolchain's objdump
#   PROGRAM            the .exe to check
#   IMAGE_VERSION      for example 1.0
#   SUBSYSTEM_VERSION  for example 6.0 (Windows Vista)

cmake_minimum_required(VERSION 3.25)

# objdump translates what it prints, so it runs in the C locale.
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${OBJDUMP} -p ${PROGRAM}
  OUTPUT_VARIABLE headers
  RESULT_VARIABLE status)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "${OBJDUMP} -p ${PROGRAM} failed: ${status}")
endif()

# A field of the optional header, as objdump prints it: "Name<tabs>value".
function(header_field name result)
  if(NOT headers MATCHES "\n${name}[\t ]+([^\r\n]+)")
    message(FATAL_ERROR "no ${name} in the header of ${PROGRAM}: is it a PE file?")
  endif()
  set(${result} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

function(check_version what expected)
  header_field(Major${what}Version major)
  header_field(Minor${what}Version minor)
  message(STATUS "${what} version ${major}.${minor}")
  if(NOT "${major}.${minor}" STREQUAL expected)
    message(FATAL_ERROR "${PROGRAM}: ${what} version ${major}.${minor}, "
      "expected ${expected}")
  endif()
endfunction()

check_version(Image ${IMAGE_VERSION})
check_version(Subsystem ${SUBSYSTEM_VERSION})
check_version(OSystem ${SUBSYSTEM_VERSION})

header_field(Subsystem subsystem)
message(STATUS "Subsystem ${subsystem}")
if(NOT subsystem MATCHES "Windows CUI")
  message(FATAL_ERROR "${PROGRAM} is not a console program: ${subsystem}")
endif()

# The DllCharacteristics flags follow the field, one per indented line.
if(NOT headers MATCHES "\nDllCharacteristics[^\n]*\n((\t+[A-Z_]+\r?\n)*)")
  message(FATAL_ERROR "no DllCharacteristics in the header of ${PROGRAM}")
endif()
string(REGEX MATCHALL "[A-Z_]+" flags "${CMAKE_MATCH_1}")
message(STATUS "DllCharacteristics ${flags}")
foreach(flag IN ITEMS DYNAMIC_BASE NX_COMPAT TERMINAL_SERVICE_AWARE)
  if(NOT flag IN_LIST flags)
    message(FATAL_ERROR "${PROGRAM} lacks ${flag}; it has ${flags}")
  endif()
endforeach()
