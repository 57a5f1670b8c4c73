# Checks a Windows program's version resource and manifest as Windows reads
# them, with the version_resource program (run by EMULATOR, if set).
#
#   READER       version_resource
#   EMULATOR     runs READER, for example wine; may be empty
#   PROGRAM      the .exe to check
#   VERSION      the four-part version, for example 1.0.0.0
#   DESCRIPTION  the expected FileDescription

cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${EMULATOR} ${READER} ${PROGRAM}
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
string(REPLACE "\r\n" "\n" output "${output}")
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "${READER} ${PROGRAM} failed (${status}): ${errors}")
endif()
message(STATUS "${PROGRAM}:\n${output}")

set(expected
  "Fixed file version: ${VERSION}"
  "Fixed product version: ${VERSION}"
  "FileDescription: ${DESCRIPTION}"
  "FileVersion: ${VERSION}"
  "InternalName: SieveOfEratosthenes"
  "OriginalFilename: SieveOfEratosthenes.exe"
  "ProductName: SieveOfEratosthenes"
  "ProductVersion: ${VERSION}"
  "Manifests: 1")
string(REPLACE "\n" ";" lines "${output}")
foreach(line IN LISTS expected)
  if(NOT line IN_LIST lines)
    message(FATAL_ERROR "${PROGRAM}: no line \"${line}\" in what ${READER} read")
  endif()
endforeach()
foreach(pattern IN ITEMS "\nLegalCopyright: Copyright [^\n]* MIT licence"
    "level=\"asInvoker\"")
  if(NOT output MATCHES "${pattern}")
    message(FATAL_ERROR "${PROGRAM}: nothing matches ${pattern} in what ${READER} read")
  endif()
endforeach()
