# Checks that a Windows executable imports only DLLs that every Windows system
# has, so that it runs without any runtime installed beside it.
#
#   OBJDUMP   the toolchain's objdump
#   PROGRAM   the .exe to check

cmake_minimum_required(VERSION 3.25)

set(allowed KERNEL32.dll msvcrt.dll)

execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM}
  OUTPUT_VARIABLE headers
  RESULT_VARIABLE status)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "${OBJDUMP} -p ${PROGRAM} failed: ${status}")
endif()

string(REGEX MATCHALL "DLL Name: [^\r\n]+" lines "${headers}")
if(NOT lines)
  message(FATAL_ERROR "no imported DLLs found in ${PROGRAM}: is it a PE file?")
endif()
foreach(line IN LISTS lines)
  string(REPLACE "DLL Name: " "" dll "${line}")
  message(STATUS "imports ${dll}")
  if(NOT dll IN_LIST allowed)
    message(FATAL_ERROR "${PROGRAM} imports ${dll}; only ${allowed} are allowed")
  endif()
endforeach()
