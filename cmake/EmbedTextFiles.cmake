# nwb_embed_text_files(TARGET_VAR HEADER header FILES function=file ...): generates a source in the
# current build folder that defines `std::string_view function()` for each file, returning its text,
# and stores the source's path in TARGET_VAR for add_library.
function(nwb_embed_text_files out_var)
  cmake_parse_arguments(ARG "" "HEADER;NAME" "FILES" ${ARGN})
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${ARG_NAME}.cpp)
  set(sources)
  foreach(entry IN LISTS ARG_FILES)
    string(REPLACE "=" ";" pieces "${entry}")
    list(GET pieces 1 file)
    list(APPEND sources ${file})
  endforeach()
  string(REPLACE ";" "\\;" entries "${ARG_FILES}")
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${output} -DHEADER=${ARG_HEADER} "-DENTRIES=${entries}"
            -P ${PROJECT_SOURCE_DIR}/cmake/embed_text_files.cmake
    DEPENDS ${sources} ${PROJECT_SOURCE_DIR}/cmake/embed_text_files.cmake
    COMMENT "Embedding ${ARG_NAME}")
  set(${out_var} ${output} PARENT_SCOPE)
endfunction()
