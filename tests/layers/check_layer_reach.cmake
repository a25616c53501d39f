# Checks what one layer's include directories reach: a header of every layer
# it sees preprocesses, a header of any other layer is not found.
#   cmake -DCOMPILER=<c++> -DINCLUDES=<dir|dir...> -DSEES=<layer|layer...>
#         -DPROBES=<layer=header|layer=header...> -DPROBE_DIR=<folder> -P check_layer_reach.cmake

cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" includes "${INCLUDES}")
string(REPLACE "|" ";" sees "${SEES}")
string(REPLACE "|" ";" probes "${PROBES}")
list(TRANSFORM includes PREPEND -I)
set(faults)
foreach(entry IN LISTS probes)
  string(REPLACE "=" ";" entry "${entry}")
  list(GET entry 0 layer)
  list(GET entry 1 header)
  file(WRITE ${PROBE_DIR}/probe_${layer}.cpp "#include \"${header}\"\n")
  execute_process(
    COMMAND ${COMPILER} -std=c++20 -E ${includes} ${PROBE_DIR}/probe_${layer}.cpp -o /dev/null
    RESULT_VARIABLE status
    ERROR_VARIABLE errors)
  file(REMOVE ${PROBE_DIR}/probe_${layer}.cpp)
  if(layer IN_LIST sees AND NOT status EQUAL 0)
    list(APPEND faults "${header} (layer ${layer}) should be reachable but is not:\n${errors}")
  elseif(NOT layer IN_LIST sees AND status EQUAL 0)
    list(APPEND faults "${header} (layer ${layer}) is reachable but must not be")
  endif()
endforeach()
if(faults)
  list(JOIN faults "\n" faults)
  message(FATAL_ERROR "${faults}")
endif()
