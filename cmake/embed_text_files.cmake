# Script mode: writes a C++ source in which each listed text file becomes a function returning its
# text (a raw string literal), so the program carries the file. Called by nwb_embed_text_files with
# -DOUTPUT=<source> -DHEADER=<header declaring the functions> -DENTRIES=<function=file;...>.
set(body "// Generated at build time from text files of the repository (cmake/embed_text_files.cmake); do not edit.\n#include \"${HEADER}\"\nnamespace nwb {\n")
foreach(entry IN LISTS ENTRIES)
  string(REPLACE "=" ";" pieces "${entry}")
  list(GET pieces 0 function)
  list(GET pieces 1 file)
  file(READ "${file}" text)
  string(APPEND body "std::string_view ${function}() { return R\"nwbtext(${text})nwbtext\"; }\n")
endforeach()
string(APPEND body "}  // namespace nwb\n")
file(WRITE "${OUTPUT}" "${body}")
