# Runs the program once as a process and checks what it did.
#
#   PROGRAM   the program; EMULATOR, if set, runs it (for example wine)
#   STDBUF    given: the program runs under this stdbuf with an unbuffered
#             stdout (-o0); where stdbuf cannot preload into the program,
#             the test is skipped with the reason
#   READELF   with STRACE, readelf or empty: a program built with a
#             sanitizer, whose runtime's calls the trace would take for the
#             program's own, is skipped
#   NAME      the test's name, used for the files it leaves behind
#   ARGS      command-line arguments, separated by blanks
#   CLOSE     descriptors to close for the run, separated by blanks: any of
#             stdin, stdout and stderr
#   STDOUT    "full": standard output goes to /dev/full
#   OUTCOME   what the run must do:
#             "report": write on standard output exactly the bytes of the
#             file EXPECTED, nothing on standard error, and exit with 0;
#             "error": the report cannot be written, so exit with 1 and,
#             unless stderr is closed, write exactly one line on standard
#             error, "SieveOfEratosthenes: cannot write the report" and then
#             REASON
#   EXPECTED  with "report", the expected report
#   REASON    with "error", for example ": No space left on device", or
#             empty
#   STRACE    given: the program runs under this strace, whose trace must
#             show that it closes stdout and touches it no more once it has,
#             and that an error line is written with one write(2); where
#             strace cannot trace, the test is skipped with the reason (it
#             fails instead when the environment sets SIEVE_REQUIRE_TRACE)
#   INJECT    with STRACE, failures for strace to inject, separated by
#             blanks, for example "close:error=EIO"; they hit only calls on
#             the program's stdout and stderr files, not those of the
#             dynamic loader

cmake_minimum_required(VERSION 3.25)

separate_arguments(args NATIVE_COMMAND "${ARGS}")
set(command ${EMULATOR} ${PROGRAM} ${args})
include(${CMAKE_CURRENT_LIST_DIR}/../harness/skips.cmake)
if(DEFINED STDBUF)
  # stdbuf preloads a library of its own into the program. Where the loader
  # cannot (a program for another architecture than stdbuf's), it says so
  # and runs the program with its stdout buffered, which is not this test;
  # AddressSanitizer's runtime refuses to start after it.
  execute_process(COMMAND ${STDBUF} -o0 ${command}
    OUTPUT_QUIET ERROR_VARIABLE errors)
  if(errors MATCHES "cannot be preloaded|runtime does not come first")
    string(STRIP "${errors}" errors)
    message("skipped: stdbuf cannot preload into ${PROGRAM}: ${errors}")
    return()
  endif()
  list(PREPEND command ${STDBUF} -o0)
endif()
# Absolute and without symbolic links, as strace -P wants its paths.
file(REAL_PATH . work_dir)
set(stdout_file ${work_dir}/${NAME}.stdout)
set(stderr_file ${work_dir}/${NAME}.stderr)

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

if(DEFINED STRACE)
  skip_unless_strace_traces("${STRACE}")
  skip_if_sanitized("${READELF}" "${PROGRAM}")
  set(trace_file ${NAME}.trace)
  # An injected failure is limited with -P to the calls on the program's
  # own stdout and stderr files: a dynamic program's loader closes files of
  # its own before main runs. -P also hides the calls on descriptor 1 once
  # it is closed, so a run that checks that none follow traces everything.
  set(trace_options -qq -s 1024 -o ${trace_file})
  if(DEFINED INJECT)
    separate_arguments(injections UNIX_COMMAND "${INJECT}")
    foreach(injection IN LISTS injections)
      list(APPEND trace_options -e inject=${injection})
    endforeach()
    list(APPEND trace_options -P ${stdout_file} -P ${stderr_file})
  endif()
  set(command ${STRACE} ${trace_options} -- ${command})
endif()

if(CMAKE_HOST_WIN32)
  set(no_input NUL)
else()
  set(no_input /dev/null)
endif()
execute_process(COMMAND ${command}
  INPUT_FILE ${no_input}
  OUTPUT_FILE ${stdout_file}
  ERROR_FILE ${stderr_file}
  RESULT_VARIABLE status)
file(READ ${stderr_file} stderr)

if(OUTCOME STREQUAL "report")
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
elseif(OUTCOME STREQUAL "error")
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
else()
  message(FATAL_ERROR "OUTCOME: expected report or error, got \"${OUTCOME}\"")
endif()

if(NOT DEFINED STRACE)
  return()
endif()
# After close(1) succeeds, no call that takes a descriptor may be given 1:
# the flush at exit must have found nothing left to write. (exit_group(1)
# takes a status, not a descriptor.)
set(descriptor_calls "(write|writev|pwrite64|pwritev2?|read|readv|pread64|\
preadv2?|close|fstat|newfstatat|statx|fcntl|ioctl|lseek|dup|dup2|dup3|\
fsync|fdatasync|ftruncate|sendfile|splice|tee)")
# Only the calls on descriptors 1 and 2 are read: as a CMake list, the
# trace's lines would merge at an unbalanced [ (as in a read of an ELF
# header) and split at a ;.
file(STRINGS ${trace_file} trace REGEX "^[a-z0-9_]+\\([12][,)]")
set(closed OFF)
set(error_writes "")
foreach(line IN LISTS trace)
  if(closed AND line MATCHES "^${descriptor_calls}\\(1[,)]")
    message(FATAL_ERROR "stdout is used after it was closed: ${line}")
  elseif(line MATCHES "^close\\(1\\) += 0$")
    set(closed ON)
  elseif(line MATCHES "^write\\(2, ")
    string(REGEX REPLACE "\\) +=" ") =" line "${line}")
    list(APPEND error_writes "${line}")
  endif()
endforeach()
if(OUTCOME STREQUAL "report")
  if(NOT closed)
    message(FATAL_ERROR "stdout was not closed; the trace is in ${trace_file}")
  endif()
else()
  string(LENGTH "${expected_stderr}" length)
  string(REPLACE "\n" "\\n" escaped "${expected_stderr}")
  set(one_write "write(2, \"${escaped}\", ${length}) = ${length}")
  if(NOT error_writes STREQUAL one_write)
    list(JOIN error_writes "\n" error_writes)
    message(FATAL_ERROR "the error line is not written with one write(2):\n"
      "expected: ${one_write}\ngot:\n${error_writes}")
  endif()
endif()
