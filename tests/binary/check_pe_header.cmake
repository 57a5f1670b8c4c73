# Checks what a Windows program's PE header promises: a console program of
# the given image version, which needs the given Windows (subsystem and OS
# version), no older than the functions that it imports need, with ASLR,
# DEP and terminal-server awareness asked for.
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

# Checks the version WHAT of the header, and keeps it in WHAT_version.
function(check_version what expected)
  header_field(Major${what}Version major)
  header_field(Minor${what}Version minor)
  message(STATUS "${what} version ${major}.${minor}")
  if(NOT "${major}.${minor}" STREQUAL expected)
    message(FATAL_ERROR "${PROGRAM}: ${what} version ${major}.${minor}, "
      "expected ${expected}")
  endif()
  set(${what}_version "${major}.${minor}" PARENT_SCOPE)
endfunction()

check_version(Image ${IMAGE_VERSION})
check_version(Subsystem ${SUBSYSTEM_VERSION})
check_version(OSystem ${SUBSYSTEM_VERSION})

# The Windows that the program's imports need: the functions newer than
# Windows XP (5.1) that a C or C++ runtime may call, each with the first
# Windows that has it ("Minimum supported client" in Microsoft's
# documentation). Windows refuses to start a program whose header asks for
# less, on the Windows that it claims, once the import is not found.
set(needed_by_GetTickCount64 6.0) # Windows Vista
foreach(function IN ITEMS InitializeConditionVariable SleepConditionVariableCS
    SleepConditionVariableSRW WakeConditionVariable WakeAllConditionVariable
    InitializeSRWLock AcquireSRWLockExclusive AcquireSRWLockShared
    ReleaseSRWLockExclusive ReleaseSRWLockShared InitOnceExecuteOnce
    InitOnceBeginInitialize InitOnceComplete CreateSymbolicLinkW
    GetFinalPathNameByHandleW)
  set(needed_by_${function} 6.0) # Windows Vista
endforeach()
set(needed_by_TryAcquireSRWLockExclusive 6.1) # Windows 7
set(needed_by_TryAcquireSRWLockShared 6.1) # Windows 7
set(needed_by_GetSystemTimePreciseAsFileTime 6.2) # Windows 8
string(REGEX MATCHALL "\n\t[0-9a-f]+\t +[0-9]+  [A-Za-z0-9_]+" imports "${headers}")
set(needed 5.1)
set(needing "")
foreach(import IN LISTS imports)
  string(REGEX REPLACE ".* " "" function "${import}")
  if(DEFINED needed_by_${function})
    list(APPEND needing "${function} (${needed_by_${function}})")
    if(needed_by_${function} VERSION_GREATER needed)
      set(needed ${needed_by_${function}})
    endif()
  endif()
endforeach()
list(LENGTH imports count)
if(count EQUAL 0)
  message(FATAL_ERROR "no imported functions found in the header of ${PROGRAM}")
endif()
message(STATUS "${count} imported functions; newer than Windows XP: "
  "${needing}; so the program needs Windows ${needed}")
foreach(what IN ITEMS Subsystem OSystem)
  if(${what}_version VERSION_LESS needed)
    message(FATAL_ERROR "${PROGRAM} imports ${needing}, so it needs Windows "
      "${needed}, but its ${what} version is ${${what}_version}")
  endif()
endforeach()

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
