# A library of source modules, one unit each: UnitNAME.h, UnitNAME.cpp and its form
# UnitNAMEForm.cpp (tables, where any, in UnitNAMETables.h). Besides the library, it
# writes FOLDER/Units.h, which includes the header of every unit, so that the program
# (app/Modules.h) sees a new module once it is named here.
function(ecofee_source_modules target folder)
  set(sources "")
  set(includes "")
  foreach(module IN LISTS ARGN)
    list(APPEND sources Unit${module}.cpp Unit${module}Form.cpp)
    string(APPEND includes "#include \"${folder}/Unit${module}.h\"\n")
  endforeach()
  add_library(${target} STATIC ${sources})
  target_link_libraries(${target} PUBLIC ecofee_core)
  ecofee_include_root(${target} ${folder})
  # Beside the include root, not in it: the root is a link to the source folder.
  set(generated ${PROJECT_BINARY_DIR}/include/${target}/generated)
  file(CONFIGURE OUTPUT ${generated}/${folder}/Units.h
       CONTENT "#pragma once\n// Written by cmake/SourceModules.cmake from ${folder}/CMakeLists.txt.\n\n${includes}")
  target_include_directories(${target} PUBLIC ${generated})
endfunction()
