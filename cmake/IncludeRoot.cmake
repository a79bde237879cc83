# Per-library include roots. Every header is included by its path in the source tree
# ("knowledge/char_tables.h"), but a library does not see the whole tree: it gets an include
# folder of its own under the build folder that holds links to its own headers only. A file can
# therefore include a header only when its target links the library that owns it, and the link
# graph stated in the CMake files is the one the includes follow.

set(NWB_INCLUDE_ROOTS ${CMAKE_BINARY_DIR}/include-roots)

# Exposes the whole source folder `folder` (for example "generation" or "generation/ui") to
# `target` and everything that links it. The scope is PUBLIC unless PRIVATE or INTERFACE is given.
function(nwb_include_folder target folder)
  cmake_parse_arguments(ARG "PRIVATE;INTERFACE" "" "" ${ARGN})
  set(root ${NWB_INCLUDE_ROOTS}/${target})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  set(scope PUBLIC)
  if(ARG_PRIVATE)
    set(scope PRIVATE)
  elseif(ARG_INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${target} ${scope} ${root})
endfunction()

# Exposes only the named headers of `folder`, for a library that shares its folder with another.
function(nwb_include_headers target folder)
  cmake_parse_arguments(ARG "" "" "HEADERS" ${ARGN})
  set(root ${NWB_INCLUDE_ROOTS}/${target})
  file(MAKE_DIRECTORY ${root}/${folder})
  foreach(header IN LISTS ARG_HEADERS)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder}/${header} ${root}/${folder}/${header} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
