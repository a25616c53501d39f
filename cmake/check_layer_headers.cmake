# Preprocesses every header of one layer against that layer's include tree, so
# a header that includes a layer it may not see fails the build even when no
# source file of its own layer includes it. Run by the build (CMakeLists.txt):
#   cmake -DCOMPILER=<c++> -DTREE=<include tree> -DHEADERS=<list file> -DSTAMP=<file> -P check_layer_headers.cmake

file(STRINGS ${HEADERS} headers)
set(failed FALSE)
foreach(header IN LISTS headers)
  execute_process(
    COMMAND ${COMPILER} -std=c++20 -x c++ -E -I${TREE} -include ${TREE}/${header} /dev/null -o /dev/null
    RESULT_VARIABLE status
    ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message("${errors}")
    set(failed TRUE)
  endif()
endforeach()
if(failed)
  file(REMOVE ${STAMP})
  message(FATAL_ERROR "a header includes a layer its own layer may not see (the layers: CMakeLists.txt)")
endif()
file(TOUCH ${STAMP})
