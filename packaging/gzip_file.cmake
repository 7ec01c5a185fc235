# Compresses one file as Debian wants it (gzip -9n: the best compression, no
# name or time stamp inside, so the same input always gives the same bytes):
#   cmake -DINPUT=file -DOUTPUT=file.gz -P gzip_file.cmake
execute_process(COMMAND gzip -9n -c ${INPUT} OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(REMOVE ${OUTPUT})
  message(FATAL_ERROR "gzip ${INPUT} failed: ${result}")
endif()
