# Checks how the record of what made an archive places a file in a package
# (sieve_package_of_file, cmake/toolchain_record.cmake), with dpkg played
# by FAKE_DPKG, which says what dpkg -S says: a file that another package
# diverts is the diverting package's, which dpkg names in a diversion line
# before the packages that list the file; other files are the package's
# that lists them, with its architecture where dpkg gives one; a file in no
# package is in none.
#
#   FAKE_DPKG  harness/fake_tool

cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/toolchain_record.cmake)

set(strip /usr/bin/x86_64-linux-gnu-strip)
set(library /usr/lib/x86_64-linux-gnu/libz.so.1.2.13)
# Each case: the file, what dpkg -S says, its status, the package expected.
# The packages that list a diverted file may come in any order.
set(cases Diverted NotDiverted InNoPackage)
set(Diverted_file ${strip})
set(Diverted_said "diversion by binutils-multiarch from: ${strip}
diversion by binutils-multiarch to: ${strip}.single
binutils-x86-64-linux-gnu, binutils-multiarch: ${strip}")
set(Diverted_status 0)
set(Diverted_package binutils-multiarch)
set(NotDiverted_file ${library})
set(NotDiverted_said "zlib1g:amd64: ${library}")
set(NotDiverted_status 0)
set(NotDiverted_package zlib1g:amd64)
set(InNoPackage_file /usr/local/bin/tool)
set(InNoPackage_said "dpkg-query: no path found matching pattern /usr/local/bin/tool")
set(InNoPackage_status 1)
set(InNoPackage_package "")

set(failed "")
foreach(case IN LISTS cases)
  set(ENV{SIEVE_FAKE_OUTPUT} "${${case}_said}")
  set(ENV{SIEVE_FAKE_STATUS} ${${case}_status})
  sieve_package_of_file(${FAKE_DPKG} "${${case}_file}" package)
  if(NOT package STREQUAL "${${case}_package}")
    string(APPEND failed "\n  ${case}: \"${package}\", not \"${${case}_package}\"")
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "files placed in the wrong packages:${failed}")
endif()
