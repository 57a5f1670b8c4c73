# The record that the release steps write beside each archive, as
# ARCHIVE.buildinfo: the package, architecture and version of each tool and
# library whose version goes into the archive's bytes, as the machine's
# package manager gives them. The same bytes need the same versions
# (doc/RELEASING.md). SHA256SUMS does not list the records: they describe
# the machine that made an archive, not what a user downloads.

# sieve_add_packing_files(FILES GNU_COMPILER): appends to the list FILES
# the CMake and CPack that run this (with CPack's modules) and the
# libarchive and zlib that CPack packs with, and, where GNU_COMPILER is not
# empty, that compiler's own programs and the libraries that a static link
# takes in. Asked at packaging time, so that no other build pays for it.
# Files that a toolchain does not have are left out of the record.
function(sieve_add_packing_files files gnu_compiler)
  set(found "${CMAKE_COMMAND}" "${CMAKE_CPACK_COMMAND}"
    "${CMAKE_ROOT}/Modules/CPack.cmake")
  if(CMAKE_HOST_UNIX)
    execute_process(COMMAND ldd "${CMAKE_CPACK_COMMAND}"
      OUTPUT_VARIABLE libraries ERROR_QUIET)
    string(REGEX MATCHALL "=> /[^ ]*/lib(archive|z)[.]so[^ ]*" libraries
      "${libraries}")
    list(TRANSFORM libraries REPLACE "^=> " "")
    list(APPEND found ${libraries})
  endif()
  if(NOT gnu_compiler STREQUAL "")
    foreach(option IN ITEMS -print-prog-name=cc1plus -print-prog-name=as
        -print-prog-name=ld -print-file-name=libstdc++.a
        -print-file-name=libgcc.a -print-file-name=libgcc_eh.a
        -print-file-name=libc.a -print-file-name=libmsvcrt.a
        -print-file-name=libkernel32.a -print-file-name=libmingw32.a
        -print-file-name=libmingwex.a -print-file-name=libwinpthread.a)
      execute_process(COMMAND "${gnu_compiler}" ${option}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      list(APPEND found "${path}")
    endforeach()
  endif()
  set(${files} ${${files}} ${found} PARENT_SCOPE)
endfunction()

# Writes RECORD for the files FILES... (programs, libraries, CMake's own
# modules): each is followed to the file it names, and the Debian package
# that holds it is looked up with dpkg, then its version with dpkg-query.
# Where a file cannot be placed, or there is no dpkg, the record says so.
function(sieve_write_build_record record)
  find_program(SIEVE_DPKG dpkg)
  find_program(SIEVE_DPKG_QUERY dpkg-query)
  set(packages "")
  set(unread "")
  foreach(file IN LISTS ARGN)
    if(NOT IS_ABSOLUTE "${file}" OR NOT EXISTS "${file}")
      continue()
    endif()
    file(REAL_PATH "${file}" real)
    set(package "")
    if(SIEVE_DPKG)
      # With usrmerge, /bin and /lib are /usr/bin and /usr/lib, but a
      # package lists its files where it put them: gzip lists /bin/gzip.
      set(candidates "${real}")
      if(real MATCHES "^/usr(/(bin|sbin|lib[^/]*)/.*)$")
        list(APPEND candidates "${CMAKE_MATCH_1}")
      endif()
      foreach(candidate IN LISTS candidates)
        execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C
            ${SIEVE_DPKG} -S "${candidate}"
          OUTPUT_VARIABLE owner ERROR_QUIET RESULT_VARIABLE status)
        if(status STREQUAL "0" AND owner MATCHES "^([^:, ]+(:[a-z0-9-]+)?): ")
          set(package "${CMAKE_MATCH_1}")
          break()
        endif()
      endforeach()
    endif()
    if(package STREQUAL "")
      list(APPEND unread "${real}")
    else()
      list(APPEND packages "${package}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES packages)

  set(lines "")
  foreach(package IN LISTS packages)
    execute_process(COMMAND ${SIEVE_DPKG_QUERY} -W
        "-f=\${Package}:\${Architecture} \${Version}" "${package}"
      OUTPUT_VARIABLE line ERROR_QUIET RESULT_VARIABLE status)
    if(status STREQUAL "0" AND NOT line STREQUAL "")
      list(APPEND lines "${line}")
    else()
      list(APPEND unread "package ${package}")
    endif()
  endforeach()
  list(SORT lines)
  list(JOIN lines "\n" text)
  cmake_path(GET record STEM LAST_ONLY archive)
  set(header "# What made ${archive}, as Debian's packages of the machine that made it: package:architecture version.\n")
  if(NOT SIEVE_DPKG OR NOT SIEVE_DPKG_QUERY)
    string(APPEND header "# No dpkg here: the packages of these files could not be read.\n")
  endif()
  foreach(file IN LISTS unread)
    string(APPEND header "# Not read: ${file}\n")
  endforeach()
  file(WRITE "${record}" "${header}${text}\n")
  message(STATUS "${record}:\n${header}${text}")
endfunction()
