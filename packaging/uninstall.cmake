# Removes what `cmake --install` put in place, as its manifest lists it, and
# then the folders that the install made, once they are empty (a folder that
# holds anything else stays):
#   cmake -DBUILD_DIR=build -P uninstall.cmake
set(manifest ${BUILD_DIR}/install_manifest.txt)
if(NOT EXISTS ${manifest})
  message(FATAL_ERROR "Nothing to uninstall: ${manifest} is missing (run cmake --install first)")
endif()
file(STRINGS ${manifest} files)
foreach(file ${files})
  if(EXISTS "${file}" OR IS_SYMLINK "${file}")
    message(STATUS "Removing ${file}")
    file(REMOVE "${file}")
  endif()
endforeach()
set(made ${BUILD_DIR}/install_folders.txt)
if(EXISTS ${made})
  file(STRINGS ${made} folders)
  list(POP_FRONT folders prefix)  # the prefix the note is for
  # The deepest first, so that a parent is empty by the time it is reached.
  list(SORT folders ORDER DESCENDING)
  foreach(folder ${folders})
    file(GLOB left "${folder}/*" "${folder}/.*")
    if(IS_DIRECTORY "${folder}" AND NOT left)
      message(STATUS "Removing ${folder}/")
      file(REMOVE_RECURSE "${folder}")
    endif()
  endforeach()
  file(REMOVE ${made})
endif()
file(REMOVE ${manifest})
