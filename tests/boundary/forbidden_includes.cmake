# Fails when a source under SOURCE_DIR/src/${UNDER} (recursively), outside any
# folder whose path matches ALLOWED, has an #include matching INCLUDE (a
# regular expression for what follows `#include `). WHY names the rule.
file(GLOB_RECURSE sources ${SOURCE_DIR}/src/${UNDER}*.cpp ${SOURCE_DIR}/src/${UNDER}*.h)
set(offenders "")
foreach(source ${sources})
  if(ALLOWED AND source MATCHES "${ALLOWED}")
    continue()
  endif()
  file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*${INCLUDE}")
  if(includes)
    list(APPEND offenders ${source})
  endif()
endforeach()
if(offenders)
  message(FATAL_ERROR "${WHY}: ${offenders}")
endif()
