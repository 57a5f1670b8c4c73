# Installing the program: where each file goes, and installed_files.txt,
# the list of what it installs. Files get modes of their own (644, and 755
# for the program); the folders that the install makes follow the umask,
# as with make install.
include(GNUInstallDirs)

if(WIN32)
  # A Windows user unpacks the program and its documents side by side.
  set(sieve_bin_dir .)
  set(sieve_doc_dir .)
else()
  set(sieve_bin_dir ${CMAKE_INSTALL_BINDIR})
  set(sieve_doc_dir ${CMAKE_INSTALL_DOCDIR})
endif()

# The installed files are listed as they are installed, each as its
# install folder and name, in installed_files.txt in the build folder: the
# tests and tools/release_check read the layout from there.
set(sieve_installed_files "")
function(sieve_list_installed folder name)
  cmake_path(SET file NORMALIZE "${folder}/${name}")
  set(sieve_installed_files "${sieve_installed_files}${file}\n" PARENT_SCOPE)
endfunction()

install(TARGETS SieveOfEratosthenes RUNTIME DESTINATION "${sieve_bin_dir}")
sieve_list_installed("${sieve_bin_dir}" ${PROJECT_NAME}${CMAKE_EXECUTABLE_SUFFIX})
if(WIN32)
  # Text files that Notepad opens with a double-click on every Windows: a
  # .txt name and CRLF line ends. The README is the Windows user's own, with
  # the version filled in; LICENSE and NEWS hold no @VAR@ to replace.
  foreach(document IN ITEMS windows/README.txt.in LICENSE NEWS)
    cmake_path(GET document FILENAME name)
    string(REGEX REPLACE "([.]txt)?[.]in$" "" name "${name}")
    configure_file(${document} ${PROJECT_BINARY_DIR}/${name}.txt
      @ONLY NEWLINE_STYLE CRLF)
    install(FILES ${PROJECT_BINARY_DIR}/${name}.txt
      DESTINATION "${sieve_doc_dir}")
    sieve_list_installed("${sieve_doc_dir}" ${name}.txt)
  endforeach()
else()
  install(FILES ${PROJECT_BINARY_DIR}/SieveOfEratosthenes.1
    DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
  sieve_list_installed("${CMAKE_INSTALL_MANDIR}/man1" SieveOfEratosthenes.1)
  foreach(document IN ITEMS README.md LICENSE NEWS)
    install(FILES ${document} DESTINATION "${sieve_doc_dir}")
    sieve_list_installed("${sieve_doc_dir}" ${document})
  endforeach()
endif()
file(WRITE ${PROJECT_BINARY_DIR}/installed_files.txt "${sieve_installed_files}")
