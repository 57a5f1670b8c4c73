# Running commands from the check scripts with every argument whole: an
# empty one (an empty $<CONFIG>) stays an argument, and one that holds a ;
# stays one. execute_process(COMMAND ${list}) would drop the first and split
# the second, so the command is written out as code, each argument in
# brackets, and evaluated.

# append_argument(CODE VALUE): appends VALUE to the variable CODE as one
# bracket argument.
function(append_argument append_argument_code value)
  set(equals "")
  string(FIND "${value}]" "]]" found)
  while(NOT found EQUAL -1)
    string(APPEND equals "=")
    string(FIND "${value}]" "]${equals}]" found)
  endwhile()
  # A newline right after the opening bracket is not part of the argument.
  if(value MATCHES "^\n")
    string(PREPEND value "\n")
  endif()
  set(${append_argument_code}
    "${${append_argument_code}} [${equals}[${value}]${equals}]" PARENT_SCOPE)
endfunction()

# run_command(STATUS OUTPUT DIR ARGS): runs the command ARGS (written out by
# append_argument) in DIR, setting STATUS to its exit status and OUTPUT to
# what it wrote on standard output and standard error.
function(run_command status_var output_var dir arguments)
  set(code "execute_process(COMMAND ${arguments} WORKING_DIRECTORY")
  append_argument(code "${dir}")
  string(APPEND code " OUTPUT_VARIABLE output ERROR_VARIABLE output"
    " RESULT_VARIABLE status)")
  cmake_language(EVAL CODE "${code}")
  set(${status_var} "${status}" PARENT_SCOPE)
  set(${output_var} "${output}" PARENT_SCOPE)
endfunction()

# run_checked(COMMAND... [WORKING_DIRECTORY DIR]): runs a command that must
# succeed, in DIR if given; where it fails, the script stops with its
# output.
function(run_checked)
  set(arguments "")
  set(shown "")
  set(dir .)
  set(i 0)
  while(i LESS ARGC)
    if("${ARGV${i}}" STREQUAL "WORKING_DIRECTORY")
      math(EXPR i "${i} + 1")
      set(dir "${ARGV${i}}")
    else()
      append_argument(arguments "${ARGV${i}}")
      string(APPEND shown " \"${ARGV${i}}\"")
    endif()
    math(EXPR i "${i} + 1")
  endwhile()
  run_command(status output "${dir}" "${arguments}")
  if(NOT status STREQUAL "0")
    message(FATAL_ERROR "${shown} failed (${status}):\n${output}")
  endif()
endfunction()
