# nwb_embed_bundle(OUT_VAR NAME name HEADER header FUNCTION function TYPE struct FILES file ...):
# content that arrives as a folder of files. Generates a source in the current build folder whose
# `std::vector<struct> function()` gives each file's name (without folder) and text, and stores
# its path in OUT_VAR for add_library. Pass the files of a CONFIGURE_DEPENDS glob, so that a new
# file reconfigures the build by itself.
function(nwb_embed_bundle out_var)
  cmake_parse_arguments(ARG "" "NAME;HEADER;FUNCTION;TYPE" "FILES" ${ARGN})
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${ARG_NAME}.cpp)
  # The list travels to the script with "|" between the files.
  string(REPLACE ";" "|" file_list "${ARG_FILES}")
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${output} -DHEADER=${ARG_HEADER} -DFUNCTION=${ARG_FUNCTION}
            -DTYPE=${ARG_TYPE} "-DFILES=${file_list}" -P ${PROJECT_SOURCE_DIR}/cmake/embed_bundle.cmake
    DEPENDS ${ARG_FILES} ${PROJECT_SOURCE_DIR}/cmake/embed_bundle.cmake
    COMMENT "Embedding ${ARG_NAME}"
    VERBATIM)
  set(${out_var} ${output} PARENT_SCOPE)
endfunction()
