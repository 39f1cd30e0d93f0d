# Compiles a file that includes one header with the include folders of one library and
# checks that the header is seen, or, for a header of another layer, that it is not found.
# -DCOMPILER=... -DINCLUDES=dir;dir -DHEADER=core/Number.h -DSEEN=ON|OFF -DWORK=folder
file(MAKE_DIRECTORY ${WORK})
string(MAKE_C_IDENTIFIER ${HEADER} name)
set(probe ${WORK}/${name}.cpp)
file(WRITE ${probe} "#include \"${HEADER}\"\n")
set(flags -std=c++20 -fsyntax-only)
foreach(dir ${INCLUDES})
  list(APPEND flags -I${dir})
endforeach()
execute_process(COMMAND ${COMPILER} ${flags} ${probe}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
string(REGEX MATCH "${HEADER}'?:? (No such file or directory|file not found)" missing "${err}")
if(SEEN AND NOT status EQUAL 0)
  message(FATAL_ERROR "${HEADER} should compile here:\n${err}")
elseif(NOT SEEN AND missing STREQUAL "")
  message(FATAL_ERROR "${HEADER} should not be found here (status ${status}):\n${err}")
endif()
