# Fails when a machine service includes a header of the editions: the texts
# the machine services print come from their callers, so that the machine
# layer builds and links without any edition.
file(GLOB sources ${SOURCE_DIR}/src/machine/*.cpp ${SOURCE_DIR}/src/machine/*.h)
set(offenders "")
foreach(source ${sources})
  file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"lang/")
  if(includes)
    list(APPEND offenders ${source})
  endif()
endforeach()
if(offenders)
  message(FATAL_ERROR "src/machine includes edition headers: ${offenders}")
endif()
