# Turns the pool files of data/pools into a C++ source (raw string literals), so the program
# carries them. Called with -DOUTPUT=... -DFEMALE=... -DMALE=...
file(READ "${FEMALE}" female_text)
file(READ "${MALE}" male_text)
file(WRITE "${OUTPUT}"
"// Generated from data/pools at build time; do not edit.
#include \"generation/pool_files.h\"
namespace nwb {
std::string_view femalePoolFile() { return R\"nwbpool(${female_text})nwbpool\"; }
std::string_view malePoolFile() { return R\"nwbpool(${male_text})nwbpool\"; }
}  // namespace nwb
")
