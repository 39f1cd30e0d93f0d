# Runs one scenario script in a fresh folder that serves as the program's folder and
# compares what it prints with the expected output kept beside the script.
get_filename_component(name ${SCRIPT} NAME_WE)
get_filename_component(dir ${SCRIPT} DIRECTORY)
set(work ${CMAKE_CURRENT_BINARY_DIR}/scenario-work/${name})
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
foreach(data cena.dat rasch.dat)
  if(EXISTS ${DATA}/${data})
    file(COPY ${DATA}/${data} DESTINATION ${work})
  endif()
endforeach()
file(COPY ${SCRIPT} DESTINATION ${work})
# A document of the script's name beside it, for the script to open.
if(EXISTS ${dir}/${name}.ecofee)
  file(COPY ${dir}/${name}.ecofee DESTINATION ${work})
endif()
execute_process(
  COMMAND ${RUNNER} --program-folder . ${name}.script
  WORKING_DIRECTORY ${work}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 60)
set(actual "${out}")
if(NOT err STREQUAL "")
  string(APPEND actual "--- stderr\n${err}")
endif()
if(NOT status EQUAL 0)
  string(APPEND actual "--- exit ${status}\n")
endif()
file(WRITE ${work}/actual.txt "${actual}")
file(READ ${dir}/${name}.expected expected)
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "scenario ${name}: output differs from ${name}.expected; see ${work}/actual.txt\n${actual}")
endif()
