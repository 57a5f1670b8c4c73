# Packages this build under umask 077, as a release step does, and checks
# the archive as a user gets it:
#   - its name, as SHA256SUMS lists it, is NAME-SYSTEM.tar.gz (NAME-win32.zip
#     or NAME-win64.zip for Windows), where SYSTEM ends in the processor
#     that the program is for, as the program's own header says (its ELF
#     or PE machine);
#   - every entry lies in one top folder named as the archive is;
#   - folders and the program have mode 755, every other file 644,
#     whatever the umask;
#   - the entries come sorted by name.
# A program for a machine that the table below does not name is skipped.
#
#   CPACK         cpack
#   CPACK_CONFIG  this build's CPackConfig.cmake
#   CONFIG        the configuration to package, empty without a build type
#   NAME          the project's name and version, such as
#                 SieveOfEratosthenes-1.0.0
#   PROGRAM       the program's path below the top folder, such as
#                 bin/SieveOfEratosthenes
#   WORK_DIR      a folder of the test's own, emptied first

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK_DIR})
include(${CMAKE_CURRENT_LIST_DIR}/../harness/run_checked.cmake)
run_checked(sh -c "umask 077 && exec \"$0\" \"$@\""
  "${CPACK}" --config "${CPACK_CONFIG}" -C "${CONFIG}" -B "${WORK_DIR}")

file(STRINGS ${WORK_DIR}/SHA256SUMS sums)
list(LENGTH sums count)
if(NOT count EQUAL 1 OR NOT sums MATCHES "^[0-9a-f]+  ((.+)[.](tar[.]gz|zip))$")
  message(FATAL_ERROR "${WORK_DIR}/SHA256SUMS lists no one archive: ${sums}")
endif()
set(archive "${CMAKE_MATCH_1}")
set(top "${CMAKE_MATCH_2}")

# The entries, as "MODE NAME", from a copy with a plain name.
set(unpacked ${WORK_DIR}/unpacked)
file(MAKE_DIRECTORY ${unpacked})
file(COPY_FILE "${WORK_DIR}/${archive}" ${unpacked}/archive)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar tvf archive
  WORKING_DIRECTORY ${unpacked}
  OUTPUT_VARIABLE listing RESULT_VARIABLE status)
string(REGEX MATCHALL "[^\n]+" listing "${listing}")
if(NOT status STREQUAL "0" OR NOT listing)
  message(FATAL_ERROR "${archive} cannot be read (${status})")
endif()
set(wrong "")
foreach(line IN LISTS listing)
  if(NOT line MATCHES "^([-d][-rwx]+) .* ([^ ]+)$")
    message(FATAL_ERROR "${archive}: an entry that cannot be read: ${line}")
  endif()
  set(mode "${CMAKE_MATCH_1}")
  set(entry "${CMAKE_MATCH_2}")
  if(entry MATCHES "/$" OR entry STREQUAL "${top}/${PROGRAM}")
    set(expected "rwxr-xr-x")
  else()
    set(expected "rw-r--r--")
  endif()
  string(FIND "${entry}" "${top}/" at)
  if(NOT mode MATCHES "^[-d]${expected}$" OR NOT at EQUAL 0)
    string(APPEND wrong "\n  ${mode} ${entry}")
  endif()
endforeach()
if(wrong)
  message(FATAL_ERROR "${archive} holds, outside ${top}/ or with the wrong "
    "mode (folders and the program rwxr-xr-x, other files rw-r--r--):${wrong}")
endif()
# In an order that no filesystem chooses: by name.
set(names "${listing}")
list(TRANSFORM names REPLACE "^.* " "")
set(sorted "${names}")
list(SORT sorted)
if(NOT names STREQUAL sorted)
  list(JOIN names "\n  " names)
  message(FATAL_ERROR "${archive} holds its entries out of order:\n  ${names}")
endif()

# The machine in the program's header: ELF's e_machine (at 18, in the byte
# order that byte 5 gives), or PE's (4 bytes into the header that the
# offset at 0x3C points to), and the names that a processor of that
# machine goes by.
run_checked(${CMAKE_COMMAND} -E tar xf archive "${top}/${PROGRAM}"
  WORKING_DIRECTORY ${unpacked})
set(program "${unpacked}/${top}/${PROGRAM}")
file(READ "${program}" magic LIMIT 4 HEX)
if(magic STREQUAL "7f454c46")
  file(READ "${program}" class OFFSET 4 LIMIT 1 HEX)
  file(READ "${program}" order OFFSET 5 LIMIT 1 HEX)
  file(READ "${program}" machine OFFSET 18 LIMIT 2 HEX)
  if(order STREQUAL "01")
    string(REGEX REPLACE "^(..)(..)$" "\\2\\1" machine "${machine}")
  endif()
  set(names_003e "x86_64|amd64")
  set(names_00b7 "aarch64|arm64")
  set(names_0028 "arm[a-z0-9]*")
  set(names_0003 "i[3-6]86|x86")
  set(names_0015 "ppc64(le)?|powerpc64(le)?")
  set(names_00f3 "riscv(32|64)")
  if(class STREQUAL "02")
    set(names_0016 "s390x")
  else()
    set(names_0016 "s390")
  endif()
  set(system_pattern "[A-Za-z]+-(${names_${machine}})")
elseif(magic MATCHES "^4d5a")
  file(READ "${program}" pe_offset OFFSET 60 LIMIT 4 HEX)
  string(REGEX REPLACE "^(..)(..)(..)(..)$" "\\4\\3\\2\\1" pe_offset "${pe_offset}")
  math(EXPR machine_offset "0x${pe_offset} + 4")
  file(READ "${program}" machine OFFSET ${machine_offset} LIMIT 2 HEX)
  string(REGEX REPLACE "^(..)(..)$" "\\2\\1" machine "${machine}")
  set(names_014c "win32")
  set(names_8664 "win64")
  set(system_pattern "${names_${machine}}")
else()
  message(FATAL_ERROR "${top}/${PROGRAM} is neither an ELF nor a PE program")
endif()
if(NOT DEFINED names_${machine})
  message("skipped: no name is known here for machine 0x${machine} of ${top}/${PROGRAM}")
  return()
endif()
string(LENGTH "${NAME}-" length)
string(SUBSTRING "${top}" 0 ${length} start)
string(SUBSTRING "${top}" ${length} -1 system)
if(NOT start STREQUAL "${NAME}-" OR NOT system MATCHES "^(${system_pattern})$")
  message(FATAL_ERROR "${archive} is not named for the machine of its "
    "program, 0x${machine} (${names_${machine}})")
endif()
message(STATUS "${archive}: for machine 0x${machine}")
