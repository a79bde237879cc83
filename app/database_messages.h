// What the window tells the user about the local database, in Chinese.
#pragma once

#include <QString>

#include <filesystem>
#include <string>

#include "knowledge/result.h"

namespace nwb::app {

// The sentence for a failure of data.dll: `kind` is the error's kind (Busy: in use by another
// program; Foreign: another program's database), `detail` the core's message, added for failures
// without a sentence of their own. GUI thread.
QString databaseProblemText(const std::filesystem::path& file, ErrorKind kind, const std::string& detail);

}  // namespace nwb::app
