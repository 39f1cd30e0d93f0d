# An include that climbs out of its own folder ("../app/Unit1.h") is found beside the
# including file, past the include roots; none of the program's code may use one.
# -DSOURCE=folder
file(GLOB_RECURSE files ${SOURCE}/*.h ${SOURCE}/*.cpp)
set(found "")
foreach(file ${files})
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]*\\.\\./")
  foreach(line ${lines})
    string(APPEND found "${file}: ${line}\n")
  endforeach()
endforeach()
if(NOT found STREQUAL "")
  message(FATAL_ERROR "includes that climb out of their folder:\n${found}")
endif()
