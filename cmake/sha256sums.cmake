# Run by CPack once it has made its packages: records their SHA-256 in
# SHA256SUMS beside them, in the form that `sha256sum -c SHA256SUMS` checks.
# Lines for other archives in the folder are kept while their files exist, so
# the Linux and the Windows release can share one folder and one SHA256SUMS.

# CPack runs this before it copies the packages from its work folder to
# CPACK_PACKAGE_DIRECTORY, where they and SHA256SUMS are meant to be.
set(folder ${CPACK_PACKAGE_DIRECTORY})
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  get_filename_component(name ${package} NAME)
  file(SHA256 ${package} hash)
  set(sums ${folder}/SHA256SUMS)

  set(lines "")
  if(EXISTS ${sums})
    file(STRINGS ${sums} old_lines)
    foreach(line IN LISTS old_lines)
      if(line MATCHES "^[0-9a-f]+  (.+)$" AND NOT CMAKE_MATCH_1 STREQUAL name
          AND EXISTS ${folder}/${CMAKE_MATCH_1})
        list(APPEND lines "${line}")
      endif()
    endforeach()
  endif()
  list(APPEND lines "${hash}  ${name}")
  # Sorted by file name, the part after the hash and its two blanks.
  set(keyed "")
  foreach(line IN LISTS lines)
    string(SUBSTRING "${line}" 66 -1 key)
    list(APPEND keyed "${key}|${line}")
  endforeach()
  list(SORT keyed)
  list(TRANSFORM keyed REPLACE "^[^|]*[|]" "")
  list(JOIN keyed "\n" text)
  file(WRITE ${sums} "${text}\n")
  message(STATUS "${sums}: ${hash}  ${name}")
endforeach()
