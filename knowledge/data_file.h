// The one reader of the program's data files: UTF-8 text, one record a line, fields separated by
// TAB. Every table, list and seed text the program carries is read through it.
//
// Pure functions, safe from any thread. The views point into the text passed in, so the text
// must outlive them (the compiled-in files live as long as the program).
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace nwb {

// How a data file is laid out.
struct DataFileLayout {
    bool header = true;    // the first record is a header line and is not returned
    bool comments = true;  // lines starting with "#" are notes and are not returned
};

// One record: its line number in the file (from 1, for messages) and its fields.
struct DataRow {
    std::size_t lineNumber = 0;
    std::vector<std::string_view> fields;
};

// The records of a data file in order. Lines end at LF or CR LF; blank lines are skipped, and so
// are comment lines and the header as the layout says. A line with no TAB is one field.
std::vector<DataRow> dataRows(std::string_view text, DataFileLayout layout = {});

// The non-blank lines of a text, CR removed, comment lines ("#") skipped: a list of one item a
// line.
std::vector<std::string_view> dataLines(std::string_view text);

// A field split at `separator` ("、" in a list of radicals); empty items are kept out.
std::vector<std::string_view> splitList(std::string_view field, std::string_view separator);

}  // namespace nwb
