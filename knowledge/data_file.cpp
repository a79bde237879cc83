// Splitting data files into lines, records and fields.
#include "knowledge/data_file.h"

namespace nwb {
namespace {

// Calls `onLine(lineNumber, line)` for every line, CR LF or LF ended, the CR removed.
template <class OnLine>
void forEachLine(std::string_view text, OnLine onLine) {
    for (std::size_t lineNumber = 1; !text.empty(); ++lineNumber) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        onLine(lineNumber, line);
    }
}

std::vector<std::string_view> splitAtTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t tab; (tab = line.find('\t')) != std::string_view::npos; line.remove_prefix(tab + 1))
        fields.push_back(line.substr(0, tab));
    fields.push_back(line);
    return fields;
}

}  // namespace

std::vector<DataRow> dataRows(std::string_view text, DataFileLayout layout) {
    std::vector<DataRow> rows;
    bool headerAhead = layout.header;
    forEachLine(text, [&](std::size_t lineNumber, std::string_view line) {
        if (line.empty() || (layout.comments && line.front() == '#')) return;
        if (headerAhead) {
            headerAhead = false;
            return;
        }
        rows.push_back({lineNumber, splitAtTabs(line)});
    });
    return rows;
}

std::vector<std::string_view> dataLines(std::string_view text) {
    std::vector<std::string_view> lines;
    forEachLine(text, [&](std::size_t, std::string_view line) {
        if (!line.empty() && line.front() != '#') lines.push_back(line);
    });
    return lines;
}

std::vector<std::string_view> splitList(std::string_view field, std::string_view separator) {
    std::vector<std::string_view> items;
    for (std::size_t at; (at = field.find(separator)) != std::string_view::npos;
         field.remove_prefix(at + separator.size()))
        if (at > 0) items.push_back(field.substr(0, at));
    if (!field.empty()) items.push_back(field);
    return items;
}

}  // namespace nwb
