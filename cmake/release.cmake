# Installing the program.

include(GNUInstallDirs)

# Folders made by the install have the same mode whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE
  GROUP_READ GROUP_EXECUTE
  WORLD_READ WORLD_EXECUTE)

if(WIN32)
  # A Windows user unpacks the program and its README side by side.
  install(TARGETS SieveOfEratosthenes RUNTIME DESTINATION .)
  install(FILES README.md DESTINATION .)
else()
  install(TARGETS SieveOfEratosthenes RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES doc/SieveOfEratosthenes.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()
