# Checks how the record of what made an archive places a file in a package
# (sieve_packages_of_files, cmake/toolchain_record.cmake), with dpkg played
# by FAKE_DPKG, which says what dpkg -S says: a file that another package
# diverts is the diverting package's, which dpkg names in a diversion line
# before the packages that list the file; other files are the package's
# that lists them, with its architecture where dpkg gives one; a file that
# usrmerge moved is found where its package put it; a file in no package
# is in none.
#
#   FAKE_DPKG  harness/fake_tool

cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/toolchain_record.cmake)

set(strip /usr/bin/x86_64-linux-gnu-strip)
set(library /usr/lib/x86_64-linux-gnu/libz.so.1.2.13)
# Each case: the file, the package expected. dpkg -S is asked for them all
# at once; the packages that list a diverted file may come in any order.
set(cases Diverted NotDiverted UsrMerged InNoPackage)
set(Diverted_file ${strip})
set(Diverted_package binutils-multiarch)
set(NotDiverted_file ${library})
set(NotDiverted_package zlib1g:amd64)
set(UsrMerged_file /usr/bin/gzip)
set(UsrMerged_package gzip)
set(InNoPackage_file /usr/local/bin/tool)
set(InNoPackage_package "")
set(ENV{SIEVE_FAKE_OUTPUT} "diversion by binutils-multiarch from: ${strip}
diversion by binutils-multiarch to: ${strip}.single
binutils-x86-64-linux-gnu, binutils-multiarch: ${strip}
zlib1g:amd64: ${library}
gzip: /bin/gzip")
set(ENV{SIEVE_FAKE_ERROR} "dpkg-query: no path found matching pattern /usr/local/bin/tool")
set(ENV{SIEVE_FAKE_STATUS} 1)

set(files "")
foreach(case IN LISTS cases)
  list(APPEND files "${${case}_file}")
endforeach()
sieve_packages_of_files(${FAKE_DPKG} ${files})
set(failed "")
foreach(case IN LISTS cases)
  string(MAKE_C_IDENTIFIER "${${case}_file}" key)
  if(NOT package_of_${key} STREQUAL "${${case}_package}")
    string(APPEND failed "\n  ${case}: \"${package_of_${key}}\", not \"${${case}_package}\"")
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "files placed in the wrong packages:${failed}")
endif()
