# Runs the program once as a process and checks what it did.
#
#   PROGRAM   the program; EMULATOR, if set, runs it (for example wine)
#   NAME      the test's name, used for the files it leaves behind
#   ARGS      command-line arguments, separated by blanks
#   CLOSE     descriptors to close for the run, separated by blanks: any of
#             stdin, stdout and stderr
#   STDOUT    "full": standard output goes to /dev/full
#   EXPECTED  a file whose bytes standard output must equal, with exit
#             status 0 and nothing on standard error; without it the report
#             cannot be written, and the run must end with exit status 1 and,
#             unless stderr is closed, exactly one line on standard error:
#             "SieveOfEratosthenes: cannot write the report" and then REASON
#   REASON    for example ": No space left on device", or empty

cmake_minimum_required(VERSION 3.25)

separate_arguments(args NATIVE_COMMAND "${ARGS}")
set(command ${EMULATOR} ${PROGRAM} ${args})
set(stdout_file ${NAME}.stdout)

if(STDOUT STREQUAL "full")
  set(stdout_file /dev/full)
endif()

# The descriptors are closed by a shell that then becomes the program, so no
# other file can take their place before it starts.
separate_arguments(close UNIX_COMMAND "${CLOSE}")
set(redirections "")
foreach(stream IN LISTS close)
  if(stream STREQUAL "stdin")
    string(APPEND redirections " <&-")
  elseif(stream STREQUAL "stdout")
    string(APPEND redirections " >&-")
  elseif(stream STREQUAL "stderr")
    string(APPEND redirections " 2>&-")
  else()
    message(FATAL_ERROR "CLOSE: unknown stream ${stream}")
  endif()
endforeach()
if(redirections)
  set(command sh -c "exec \"$0\" \"$@\"${redirections}" ${command})
endif()

if(CMAKE_HOST_WIN32)
  set(no_input NUL)
else()
  set(no_input /dev/null)
endif()
execute_process(COMMAND ${command}
  INPUT_FILE ${no_input}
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
  if(NOT status STREQUAL "1")
    message(FATAL_ERROR "exit status: expected 1, got ${status}")
  endif()
  if("stderr" IN_LIST close)
    set(expected_stderr "")
  else()
    set(expected_stderr "SieveOfEratosthenes: cannot write the report${REASON}\n")
  endif()
  if(NOT stderr STREQUAL expected_stderr)
    message(FATAL_ERROR "standard error: expected\n[${expected_stderr}]\ngot\n[${stderr}]")
  endif()
endif()
