# Read by CPack once it has installed the project into the folder that it
# packs (CPACK_PRE_BUILD_SCRIPTS): puts README at the top folder of an
# archive, for someone who has just unpacked it. Packages of other kinds
# (DEB, RPM, STGZ, ...) have no such folder, and an install
# (cmake --install) has no such file: its README is the project's, in the
# documents' folder.

# CPack reads this file with no policies set.
cmake_policy(VERSION 3.25)

if(CPACK_GENERATOR IN_LIST CPACK_SIEVE_ARCHIVE_GENERATORS
    AND CPACK_INCLUDE_TOPLEVEL_DIRECTORY)
  file(INSTALL "${CPACK_SIEVE_ARCHIVE_README}"
    DESTINATION "${CPACK_TEMPORARY_DIRECTORY}"
    PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endif()
