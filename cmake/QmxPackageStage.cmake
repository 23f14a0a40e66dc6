# CPack runs this on its staged install, before it packs it.
set(root ${CPACK_TEMPORARY_INSTALL_DIRECTORY})

# Folders are created with the packer's umask; a package's are 0755.
file(CHMOD_RECURSE ${root} DIRECTORY_PERMISSIONS
     OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# CPack's strip leaves the compiler's .comment and .note sections, which dh_strip removes.
file(GLOB programs ${root}${CPACK_PACKAGING_INSTALL_PREFIX}/bin/*)
foreach(program IN LISTS programs)
  execute_process(COMMAND ${CPACK_QMX_STRIP} --remove-section=.comment --remove-section=.note
                          ${program}
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# A plain install leaves its manual pages uncompressed; Debian wants them gzip -9n.
file(GLOB_RECURSE pages ${root}${CPACK_PACKAGING_INSTALL_PREFIX}/share/man/*)
list(FILTER pages EXCLUDE REGEX "\\.gz$")
foreach(page IN LISTS pages)
  execute_process(COMMAND ${CPACK_QMX_GZIP} -9nf ${page} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
