# run_checked(COMMAND... [WORKING_DIRECTORY DIR]): runs a command that must
# succeed, in DIR if given; where it fails, the script stops with its
# output. Included by the check scripts.
function(run_checked)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" WORKING_DIRECTORY "")
  if(NOT DEFINED arg_WORKING_DIRECTORY)
    set(arg_WORKING_DIRECTORY .)
  endif()
  execute_process(COMMAND ${arg_UNPARSED_ARGUMENTS}
    WORKING_DIRECTORY ${arg_WORKING_DIRECTORY}
    OUTPUT_VARIABLE output ERROR_VARIABLE output
    RESULT_VARIABLE status)
  if(NOT status STREQUAL "0")
    list(JOIN arg_UNPARSED_ARGUMENTS " " command)
    message(FATAL_ERROR "${command} failed (${status}):\n${output}")
  endif()
endfunction()
