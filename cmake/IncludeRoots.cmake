# Each library of src/ sees its own folder and, through target_link_libraries, the folders
# of the libraries below it, and nothing else: an include of a higher layer, header-only
# code too, fails to compile instead of slipping in. The root of a library is a folder of
# the build tree holding one link to the library's source folder, so that the includes
# stay "core/Number.h" and the like.
function(ecofee_include_root target folder)
  set(root ${PROJECT_BINARY_DIR}/include/${target}/src)
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()
