# Builds the data files again into OUT and compares them byte for byte with
# those in DATA: the five, or the files NAMES lists (split by commas). The files
# SEED lists (split by commas) are copied from DATA into OUT first, for a builder
# that reads them.
file(REMOVE_RECURSE ${OUT})
if(SEED)
  string(REPLACE "," ";" SEED "${SEED}")
  file(MAKE_DIRECTORY ${OUT})
  foreach(name ${SEED})
    file(COPY ${DATA}/${name} DESTINATION ${OUT})
  endforeach()
endif()
execute_process(COMMAND ${BUILDER} ${OUT} RESULT_VARIABLE built)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "the builder failed: ${built}")
endif()
if(NAMES)
  string(REPLACE "," ";" NAMES "${NAMES}")
else()
  set(NAMES _avvidx.dat _avtext.dat _avwrds.dat _avwptr.dat _avwidx.dat)
endif()
foreach(name ${NAMES})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${DATA}/${name} ${OUT}/${name}
                  RESULT_VARIABLE differ)
  if(NOT differ EQUAL 0)
    message(FATAL_ERROR "${name} differs between two builds")
  endif()
endforeach()
file(REMOVE_RECURSE ${OUT})
