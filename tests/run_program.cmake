# Runs the program once as a process and checks what it did.
#
#   PROGRAM   the program; EMULATOR, if set, runs it (for example wine)
#   NAME      the test's name, used for the files it leaves behind
#   ARGS      command-line arguments, separated by blanks
#   EXPECTED  a file whose bytes standard output must equal, with exit
#             status 0 and nothing on standard error; or
#   STDOUT    "full" (/dev/full) or "closed": the write cannot succeed, so the
#             run must end with a non-zero status and one line on standard error

cmake_minimum_required(VERSION 3.25)

separate_arguments(args NATIVE_COMMAND "${ARGS}")
set(command ${EMULATOR} ${PROGRAM} ${args})
set(stdout_file ${NAME}.stdout)

if(STDOUT STREQUAL "full")
  set(stdout_file /dev/full)
elseif(STDOUT STREQUAL "closed")
  set(command sh -c [[exec "$0" "$@" >&-]] ${command})
endif()

execute_process(COMMAND ${command}
  INPUT_FILE /dev/null
  OUTPUT_FILE ${stdout_file}
  ERROR_VARIABLE stderr
  RESULT_VARIABLE status)

if(DEFINED EXPECTED)
  if(NOT status STREQUAL "0")
    message(FATAL_ERROR "exit status: expected 0, got ${status}")
  endif()
  if(NOT stderr STREQUAL "")
    message(FATAL_ERROR "standard error: expected nothing, got:\n${stderr}")
  endif()
  file(READ ${EXPECTED} expected_hex HEX)
  file(READ ${stdout_file} actual_hex HEX)
  if(NOT actual_hex STREQUAL expected_hex)
    file(READ ${stdout_file} actual)
    file(READ ${EXPECTED} expected)
    message(FATAL_ERROR "standard output differs from ${EXPECTED}\n"
      "expected: [${expected}]\n  (hex ${expected_hex})\n"
      "actual:   [${actual}]\n  (hex ${actual_hex})")
  endif()
else()
  if(NOT status MATCHES "^[1-9][0-9]*$")
    message(FATAL_ERROR "exit status: expected a non-zero number, got ${status}")
  endif()
  if(NOT stderr MATCHES "^SieveOfEratosthenes: cannot write the report[^\n]*\n$")
    message(FATAL_ERROR "standard error: expected one line saying the report "
      "could not be written, got:\n[${stderr}]")
  endif()
endif()
