# Installing the program: where each file goes. Files get modes of their
# own (644, and 755 for the program); the folders that the install makes
# follow the umask, as with make install.
include(GNUInstallDirs)

# configure_document(INPUT OUTPUT [NEWLINE_STYLE STYLE]): the reader's copy
# of the document INPUT, with @VAR@ filled in and each line that holds a
# mark of tools/release_check, <!-- release_check: NAME -->, left empty, so
# that the marked block stands at the same line as in INPUT.
function(configure_document input output)
  file(READ ${input} text)
  string(REGEX REPLACE "<!-- release_check: [a-z-]+ -->" "" text "${text}")
  file(CONFIGURE OUTPUT ${output} CONTENT "${text}" @ONLY ${ARGN})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${input})
endfunction()

if(WIN32)
  # A Windows user unpacks the program and its documents side by side.
  set(sieve_bin_dir .)
  set(sieve_doc_dir .)
else()
  set(sieve_bin_dir ${CMAKE_INSTALL_BINDIR})
  set(sieve_doc_dir ${CMAKE_INSTALL_DOCDIR})
endif()

install(TARGETS SieveOfEratosthenes RUNTIME DESTINATION "${sieve_bin_dir}")
if(WIN32)
  # Text files that Notepad opens with a double-click on every Windows: a
  # .txt name and CRLF line ends. The README is the Windows user's own, with
  # the version filled in; LICENSE and NEWS hold no @VAR@ to replace.
  foreach(document IN ITEMS windows/README.txt.in LICENSE NEWS)
    cmake_path(GET document FILENAME name)
    string(REGEX REPLACE "([.]txt)?[.]in$" "" name "${name}")
    configure_document(${document} ${PROJECT_BINARY_DIR}/${name}.txt
      NEWLINE_STYLE CRLF)
    install(FILES ${PROJECT_BINARY_DIR}/${name}.txt
      DESTINATION "${sieve_doc_dir}")
  endforeach()
else()
  install(FILES ${PROJECT_BINARY_DIR}/SieveOfEratosthenes.1
    DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
  install(FILES README.md LICENSE NEWS DESTINATION "${sieve_doc_dir}")
endif()
