// Reading the fun tools' small data tables.
#include "funtools/table_rows.h"

#include "knowledge/text.h"

namespace nwb {
namespace {

template <typename Handle>
void forEachLine(std::string_view text, Handle handle) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        handle(line);
    }
}

}  // namespace

std::vector<TableRow> tableRows(std::string_view tsv, std::size_t minFields) {
    std::vector<TableRow> rows;
    bool header = true;
    forEachLine(tsv, [&](std::string_view line) {
        if (header) {
            header = false;
            return;
        }
        TableRow row;
        for (;;) {
            const std::size_t tab = line.find('\t');
            row.push_back(std::string(line.substr(0, tab)));
            if (tab == std::string_view::npos) break;
            line.remove_prefix(tab + 1);
        }
        if (row.size() >= minFields) rows.push_back(std::move(row));
    });
    return rows;
}

std::vector<std::string> textLines(std::string_view text) {
    std::vector<std::string> lines;
    forEachLine(text, [&](std::string_view line) { lines.push_back(std::string(line)); });
    return lines;
}

}  // namespace nwb
