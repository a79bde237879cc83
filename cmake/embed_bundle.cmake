# Script mode: writes a C++ source whose function FUNCTION returns every listed file as a
# TYPE{file name, text} pair, in the order given.
# -DOUTPUT=<source> -DHEADER=<header> -DFUNCTION=<name> -DTYPE=<struct> -DFILES=<files separated by "|">
set(body "// Generated at build time from data files (cmake/embed_bundle.cmake); do not edit.\n#include \"${HEADER}\"\nnamespace nwb {\n")
string(REPLACE "|" ";" files "${FILES}")
string(APPEND body "std::vector<${TYPE}> ${FUNCTION}() {\n    return {\n")
foreach(file IN LISTS files)
  get_filename_component(base "${file}" NAME)
  file(READ "${file}" text)
  string(APPEND body "        {\"${base}\", R\"nwbtext(${text})nwbtext\"},\n")
endforeach()
string(APPEND body "    };\n}\n}  // namespace nwb\n")
file(WRITE "${OUTPUT}" "${body}")
