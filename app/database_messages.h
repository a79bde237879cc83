// What the window tells the user about the local database, in Chinese.
#pragma once

#include <QString>

#include <filesystem>
#include <string>

namespace nwb::app {

// The sentence for a failure of data.dll: `kind` is the error's DatabaseFailure, `detail` the
// core's message, added for failures without a sentence of their own.
QString databaseProblemText(const std::filesystem::path& file, int kind, const std::string& detail);

}  // namespace nwb::app
