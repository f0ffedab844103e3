# Builds the data files again into OUT and compares them byte for byte with
# those in DATA.
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${BUILDER} ${OUT} RESULT_VARIABLE built)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "the builder failed: ${built}")
endif()
foreach(name _avvidx.dat _avtext.dat _avwrds.dat _avwptr.dat _avwidx.dat)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${DATA}/${name} ${OUT}/${name}
                  RESULT_VARIABLE differ)
  if(NOT differ EQUAL 0)
    message(FATAL_ERROR "${name} differs between two builds")
  endif()
endforeach()
file(REMOVE_RECURSE ${OUT})
