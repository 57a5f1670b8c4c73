# The record that each release step writes beside its archive, as
# ARCHIVE.toolchain.txt: the Debian packages that a rebuilder installs to
# get the same bytes (doc/RELEASING.md), each as package:architecture
# version. They are the packages of the files that the step runs, reads or
# links: the compiler with the programs that it runs, the headers that it
# reads and the libraries that a static link takes in; the linker, strip,
# windres and the preprocessor that windres runs; the build tool; CMake and
# CPack with the libarchive and zlib that they pack with, and bsdtar; and
# fakeroot, which makes root the owner; or git and gzip. Not what those
# depend on: apt brings that in. SHA256SUMS does not list the records: they
# describe the machine that made an archive, not what a user downloads.

# sieve_add_packing_files(FILES COMPILER SOURCE SHARED): appends to the
# list FILES the CMake and CPack that run this (with CPack's modules), the
# libarchive and zlib that CPack packs with, bsdtar and fakeroot, and, where
# COMPILER (GCC or Clang) is not empty, the programs that it runs, the
# libraries that a static link takes in, or with SHARED ON those that a
# dynamic link reads, and the headers that it reads for SOURCE. Asked at
# packaging time, so that no other build pays for it. Files that a
# toolchain does not have are left out of the record.
function(sieve_add_packing_files files compiler source shared)
  set(found "${CMAKE_COMMAND}" "${CMAKE_CPACK_COMMAND}"
    "${CMAKE_ROOT}/Modules/CPack.cmake" bsdtar fakeroot)
  if(CMAKE_HOST_UNIX)
    execute_process(COMMAND ldd "${CMAKE_CPACK_COMMAND}"
      OUTPUT_VARIABLE libraries ERROR_QUIET)
    string(REGEX MATCHALL "=> /[^ ]*/lib(archive|z)[.]so[^ ]*" libraries
      "${libraries}")
    list(TRANSFORM libraries REPLACE "^=> " "")
    list(APPEND found ${libraries})
  endif()
  if(NOT compiler STREQUAL "")
    foreach(option IN ITEMS -print-prog-name=cc1plus -print-prog-name=as
        -print-prog-name=collect2 -print-prog-name=ld
        -print-file-name=libstdc++.a -print-file-name=libgcc.a
        -print-file-name=libgcc_eh.a -print-file-name=libc.a
        -print-file-name=libmsvcrt.a -print-file-name=libkernel32.a
        -print-file-name=libmingw32.a -print-file-name=libmingwex.a
        -print-file-name=libwinpthread.a)
      execute_process(COMMAND "${compiler}" ${option}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      list(APPEND found "${path}")
    endforeach()
    if(shared)
      foreach(name IN ITEMS libstdc++.so libgcc_s.so.1 libc.so.6 libm.so.6)
        execute_process(COMMAND "${compiler}" -print-file-name=${name}
          OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        list(APPEND found "${path}")
      endforeach()
    endif()
    # Run in the source's folder, so that the dependencies that it lists
    # are the source's name and the headers' paths, none of which holds a
    # blank.
    cmake_path(GET source PARENT_PATH source_dir)
    cmake_path(GET source FILENAME source_name)
    execute_process(COMMAND "${compiler}" -M -x c++ -std=c++17 ${source_name}
      WORKING_DIRECTORY "${source_dir}"
      OUTPUT_VARIABLE dependencies ERROR_QUIET)
    string(REGEX REPLACE "^[^:]*: *" "" dependencies "${dependencies}")
    string(REGEX MATCHALL "[^ \\\n]+" headers "${dependencies}")
    list(REMOVE_ITEM headers ${source_name})
    list(APPEND found ${headers})
  endif()
  set(${files} ${${files}} ${found} PARENT_SCOPE)
endfunction()

# sieve_packages_of_files(DPKG FILES...): sets, for each of FILES... (KEY
# its path made an identifier), package_of_KEY to the package that holds
# it, as dpkg -S (DPKG, asked once for them all) names it, with its
# architecture where dpkg gives one, or to "" where no package does. A file
# that a package diverts (binutils-multiarch diverts binutils' strip) is
# the diverting package's.
function(sieve_packages_of_files dpkg)
  # With usrmerge, /bin and /lib are /usr/bin and /usr/lib, but a package
  # lists its files where it put them: gzip lists /bin/gzip.
  set(asked "")
  foreach(file IN LISTS ARGN)
    string(MAKE_C_IDENTIFIER "${file}" key)
    set(candidates_${key} "${file}")
    if(file MATCHES "^/usr(/(bin|sbin|lib[^/]*)/.*)$")
      list(APPEND candidates_${key} "${CMAKE_MATCH_1}")
    endif()
    list(APPEND asked ${candidates_${key}})
  endforeach()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${dpkg} -S ${asked}
    OUTPUT_VARIABLE said ERROR_QUIET)
  # "diversion by PACKAGE from: FILE" names the package whose file FILE is;
  # the packages that list FILE come in a line of their own,
  # "PACKAGE[, PACKAGE...]: FILE".
  string(REGEX MATCHALL "[^\n]+" lines "${said}")
  foreach(line IN LISTS lines)
    if(line MATCHES "^diversion by ([^ ]+) from: (.*)$")
      string(MAKE_C_IDENTIFIER "${CMAKE_MATCH_2}" key)
      set(diverted_${key} "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^([^:, ]+(:[a-z0-9-]+)?)(, [^:, ]+(:[a-z0-9-]+)?)*: (.*)$")
      string(MAKE_C_IDENTIFIER "${CMAKE_MATCH_5}" key)
      if(NOT DEFINED listed_${key})
        set(listed_${key} "${CMAKE_MATCH_1}")
      endif()
    endif()
  endforeach()
  foreach(file IN LISTS ARGN)
    string(MAKE_C_IDENTIFIER "${file}" key)
    set(package "")
    foreach(candidate IN LISTS candidates_${key})
      string(MAKE_C_IDENTIFIER "${candidate}" candidate)
      if(DEFINED diverted_${candidate})
        set(package "${diverted_${candidate}}")
      elseif(DEFINED listed_${candidate})
        set(package "${listed_${candidate}}")
      endif()
      if(NOT package STREQUAL "")
        break()
      endif()
    endforeach()
    set(package_of_${key} "${package}" PARENT_SCOPE)
  endforeach()
endfunction()

# sieve_write_toolchain_record(RECORD FILES...): writes RECORD for the files
# FILES... (programs, libraries, headers, CMake's own modules); a program
# named without its folder, as the build runs it, is found on PATH. A file
# is taken as it is named and as the file that it names, through symbolic
# links, so that both g++ and the compiler that it names, g++-12, are
# recorded. Where neither can be placed in a package, or there is no dpkg,
# the record says so.
function(sieve_write_toolchain_record record)
  find_program(SIEVE_DPKG dpkg)
  find_program(SIEVE_DPKG_QUERY dpkg-query)
  set(files "")
  foreach(file IN LISTS ARGN)
    if(NOT IS_ABSOLUTE "${file}")
      unset(found)
      find_program(found "${file}" NO_CACHE)
      set(file "${found}")
    endif()
    if(EXISTS "${file}")
      file(REAL_PATH "${file}" real)
      list(APPEND files "${file}")
      string(MAKE_C_IDENTIFIER "${file}" key)
      set(real_${key} "${real}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES files)

  set(lines "")
  set(unplaced "")
  if(SIEVE_DPKG AND SIEVE_DPKG_QUERY AND files)
    set(asked ${files})
    foreach(file IN LISTS files)
      string(MAKE_C_IDENTIFIER "${file}" key)
      list(APPEND asked "${real_${key}}")
    endforeach()
    list(REMOVE_DUPLICATES asked)
    sieve_packages_of_files(${SIEVE_DPKG} ${asked})
    set(packages "")
    foreach(file IN LISTS files)
      string(MAKE_C_IDENTIFIER "${file}" key)
      string(MAKE_C_IDENTIFIER "${real_${key}}" real_key)
      set(placed "${package_of_${key}}" "${package_of_${real_key}}")
      list(REMOVE_ITEM placed "")
      if(placed)
        list(APPEND packages ${placed})
      else()
        list(APPEND unplaced "${real_${key}}")
      endif()
    endforeach()
    list(REMOVE_DUPLICATES packages)
    execute_process(COMMAND ${SIEVE_DPKG_QUERY} -W
        "-f=\${Package}:\${Architecture} \${Version}\n" ${packages}
      OUTPUT_VARIABLE versions ERROR_QUIET)
    string(REGEX MATCHALL "[^\n]+" lines "${versions}")
    list(REMOVE_DUPLICATES lines)
    list(SORT lines)
  endif()

  list(JOIN lines "\n" text)
  cmake_path(GET record FILENAME name)
  string(REGEX REPLACE "[.]toolchain[.]txt$" "" archive "${name}")
  set(header "# What made ${archive}: the Debian packages whose files the \
step that made it runs, reads or links, as package:architecture version.\n")
  if(NOT SIEVE_DPKG OR NOT SIEVE_DPKG_QUERY)
    string(APPEND header "# No dpkg here: the packages of these files could not be read.\n")
  endif()
  foreach(file IN LISTS unplaced)
    string(APPEND header "# In no package: ${file}\n")
  endforeach()
  file(WRITE "${record}" "${header}${text}\n")
  message(STATUS "${record}:\n${header}${text}")
endfunction()
