# Checks that a Windows program needs no DLL but those that every Windows
# has, so that it runs with no runtime installed beside it: none of MinGW's
# runtime DLLs, and none of Visual C++'s (vcruntime, msvcp, ucrtbase,
# api-ms-win-crt-*).
#
#   PROGRAM  the .exe to check
#   ALLOWED  the DLLs it may import, in lower case and separated by commas,
#            for example kernel32.dll,msvcrt.dll
#   OBJDUMP  the toolchain's objdump; empty, CMake reads the imports with
#            Visual Studio's dumpbin (untested)

cmake_minimum_required(VERSION 3.25)

set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
if(OBJDUMP)
  set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
  set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND ${OBJDUMP})
endif()

# CMake finds the DLLs in objdump's output, which is translated in other
# locales: in French it would find none.
set(ENV{LC_ALL} C)

# CMake gives DLL names in lower case. The allowed ones are not looked
# further into; any other is a failure, whether it is found on this machine
# or not.
string(REPLACE "," ";" allowed "${ALLOWED}")
list(TRANSFORM allowed REPLACE "[.]" "[.]" OUTPUT_VARIABLE allowed_regexes)
list(TRANSFORM allowed_regexes PREPEND "^")
list(TRANSFORM allowed_regexes APPEND "$")
file(GET_RUNTIME_DEPENDENCIES
  EXECUTABLES ${PROGRAM}
  PRE_EXCLUDE_REGEXES ${allowed_regexes}
  RESOLVED_DEPENDENCIES_VAR found
  UNRESOLVED_DEPENDENCIES_VAR not_found)
set(others ${found} ${not_found})
if(others)
  list(JOIN others ", " others)
  message(FATAL_ERROR "${PROGRAM} needs ${others}; allowed: ${ALLOWED}")
endif()
message(STATUS "${PROGRAM} needs no DLL but ${ALLOWED}")
