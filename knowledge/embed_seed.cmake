# Turns the seed TSV files into a C++ source (raw string literals), so the program carries them.
# Called with -DOUTPUT=... -DN81=... -DSC=...
file(READ "${N81}" n81_text)
file(READ "${SC}" sc_text)
file(WRITE "${OUTPUT}"
"// Generated from data/seed at build time; do not edit.
#include \"knowledge/seed_content.h\"
namespace nwb {
std::string_view numerologySeedTsv() { return R\"nwbseed(${n81_text})nwbseed\"; }
std::string_view sancaiSeedTsv() { return R\"nwbseed(${sc_text})nwbseed\"; }
}  // namespace nwb
")
