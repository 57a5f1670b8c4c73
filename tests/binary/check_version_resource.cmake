# Checks what Windows reads of a program's version resource and manifest,
# with the version_resource program (run by EMULATOR, if set): that the
# program has both, that the version is the project's, that it names its
# maker and licence, and that the manifest asks for no elevation and no UI
# access.
#
#   READER       version_resource
#   EMULATOR     runs READER, for example wine; may be empty
#   PROGRAM      the .exe to check
#   VERSION      the four-part version, for example 1.0.0.0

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

string(REPLACE "\n" ";" lines "${output}")
# What Explorer shows of the program's maker and licence, as the release
# gives them, besides the version.
foreach(line IN ITEMS "Fixed file version: ${VERSION}" "FileVersion: ${VERSION}"
    "ProductVersion: ${VERSION}"
    "CompanyName: The SieveOfEratosthenes developers"
    "LegalCopyright: Copyright (c) 2026 The SieveOfEratosthenes developers. MIT licence."
    "ProductName: SieveOfEratosthenes"
    "OriginalFilename: SieveOfEratosthenes.exe"
    "Manifests: 1")
  if(NOT line IN_LIST lines)
    message(FATAL_ERROR "${PROGRAM}: no line \"${line}\" in what ${READER} read")
  endif()
endforeach()
# asInvoker: no elevation. uiAccess="true" would need a signed program
# installed under Program Files, and Windows would not start this one.
if(NOT output MATCHES "level=\"asInvoker\"")
  message(FATAL_ERROR "${PROGRAM}: the manifest does not ask for asInvoker")
endif()
if(NOT output MATCHES "uiAccess=\"false\"")
  message(FATAL_ERROR "${PROGRAM}: the manifest does not say uiAccess=\"false\"")
endif()
