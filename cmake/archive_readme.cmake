# Read by CPack once it has installed the project into the folder that it
# packs (CPACK_PRE_BUILD_SCRIPTS): puts README at the archive's top, for
# someone who has just unpacked it. An install (cmake --install) has no
# such file: its README is the project's, in the documents' folder.
file(INSTALL "${CPACK_SIEVE_ARCHIVE_README}"
  DESTINATION "${CPACK_TEMPORARY_DIRECTORY}"
  PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
