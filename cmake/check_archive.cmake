# Each step that makes an archive checks, before it lists the archive in
# SHA256SUMS, that the archive holds what it is made for: the program, or
# the source.

# Stops with an error unless ARCHIVE lists the entry ENTRY. The archive is
# read from a copy with a plain name in the new folder SCRATCH, which is
# removed again: in the C locale, CMake's libarchive reads nothing, and
# says nothing, from a path that holds a letter outside ASCII, so an
# archive there would look empty. Where the entry is missing, the archive
# is removed first, so that cpack, which copies a package out even after
# this script has failed, has nothing to copy.
function(sieve_check_packed archive entry scratch)
  file(REMOVE_RECURSE "${scratch}")
  file(MAKE_DIRECTORY "${scratch}")
  file(COPY_FILE "${archive}" "${scratch}/archive")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E tar tf archive
    WORKING_DIRECTORY "${scratch}"
    OUTPUT_VARIABLE listed ERROR_VARIABLE errors RESULT_VARIABLE status)
  file(REMOVE_RECURSE "${scratch}")
  string(FIND "\n${listed}" "\n${entry}\n" found)
  if(status STREQUAL "0" AND NOT found EQUAL -1)
    return()
  endif()
  file(REMOVE "${archive}")
  set(why "")
  if(NOT status STREQUAL "0")
    set(why " It cannot be read (${status}): ${errors}")
  elseif(archive MATCHES "[][]")
    # Seen with CPack 3.25: its archives come out empty.
    string(CONCAT why " CPack packs no files where the path of its package "
      "folder holds [ or ]: package into a folder whose path has neither "
      "(cpack -B DIR).")
  endif()
  message(FATAL_ERROR "${archive} does not hold ${entry}, so it was removed."
    "${why}")
endfunction()
