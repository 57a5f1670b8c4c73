# The release's archives hold their entries sorted by name. CPack 3.25 packs
# them in the order in which the staging folder's listing returns them,
# which is the filesystem's own (ext4 hashes names with a seed of each
# filesystem's, tmpfs gives the newest first), so the same build would give
# other bytes on another filesystem. libarchive, which CPack packs with,
# packs them again from a sorted list, keeping every entry as it was.

include(${CMAKE_CURRENT_LIST_DIR}/check_archive.cmake)

# Packs the .tar.gz or .zip ARCHIVE again, its entries sorted by name, in
# the new folder SCRATCH, which is removed again; any other archive is
# only checked, as sieve_archive_entries does. The entries are unpacked by
# bsdtar with their modes, owners and times, and packed again as CPack
# packs them: the .tar.gz by bsdtar, in restricted pax and gzip with no
# time stamp, each entry on its own without the folders' contents; the
# .zip, whose entries are files alone, by cmake -E tar, which dates every
# entry by SOURCE_DATE_EPOCH as CPack does.
function(sieve_sort_archive archive scratch)
  sieve_archive_entries("${archive}" "${scratch}" entries)
  if(NOT archive MATCHES "[.](tar[.]gz|zip)$")
    file(REMOVE_RECURSE "${scratch}")
    return()
  endif()
  # Windows' own tar is bsdtar (untested).
  set(names bsdtar)
  if(CMAKE_HOST_WIN32)
    list(APPEND names tar)
  endif()
  find_program(SIEVE_BSDTAR NAMES ${names})
  if(NOT SIEVE_BSDTAR)
    file(REMOVE_RECURSE "${scratch}")
    file(REMOVE "${archive}")
    message(FATAL_ERROR "bsdtar, which packs the archive's entries in "
      "order, is not found (Debian: apt-get install libarchive-tools)")
  endif()
  set(unpack ${SIEVE_BSDTAR} -x -p -f ../archive)
  if(archive MATCHES "[.]tar[.]gz$")
    set(pack ${SIEVE_BSDTAR} -c -n -f ../sorted --format paxr -z
      --options gzip:!timestamp --no-acls --no-xattrs --no-fflags -T ../entries)
  else()
    if(entries MATCHES "/(;|$)")
      file(REMOVE "${archive}")
      message(FATAL_ERROR "${archive} holds folders, which cmake -E tar "
        "would pack with all that they hold, so it was removed")
    endif()
    set(pack ${CMAKE_COMMAND} -E tar cf ../sorted --format=zip
      --files-from=../entries)
  endif()
  list(JOIN entries "\n" listed)
  file(WRITE "${scratch}/entries" "${listed}\n")
  file(MAKE_DIRECTORY "${scratch}/unpacked")
  foreach(step IN ITEMS unpack pack)
    execute_process(COMMAND ${${step}} WORKING_DIRECTORY "${scratch}/unpacked"
      OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
    if(NOT status STREQUAL "0")
      file(REMOVE "${archive}")
      message(FATAL_ERROR "${archive} cannot be packed in order, so it was "
        "removed: ${${step}} failed (${status}): ${output}")
    endif()
  endforeach()
  file(COPY_FILE "${scratch}/sorted" "${archive}")
  file(REMOVE_RECURSE "${scratch}")
endfunction()
