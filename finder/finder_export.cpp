// Exports of the finder's table: a workbook, or CSV text.
#include "finder/finder_export.h"

#include "knowledge/name_workbook.h"
#include "knowledge/settings_file.h"

namespace nwb {
namespace {

std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty()) text += separator;
        text += part;
    }
    return text;
}

}  // namespace

const std::vector<std::string>& finderColumnTitles() {
    static const std::vector<std::string> titles = {"名字", "评分", "拼音", "五行", "康熙笔画",
                                                    "补益", "字义", "出处", "提示"};
    return titles;
}

std::vector<std::string> finderRowCells(const NameExplanation& name) {
    std::vector<std::string> elements, strokes, warnings;
    for (Element e : name.elements) elements.push_back(e == Element::None ? "-" : elementText(e));
    for (int k : name.kangxi) strokes.push_back(std::to_string(k));
    for (const NameWarning& w : name.warnings) warnings.push_back(w.reason);
    std::string origin;
    if (name.origin) {
        origin = "《" + name.origin->title + "》" + name.origin->author + "：" + name.origin->line;
    }
    return {name.name,
            std::to_string(name.score()),
            name.pinyinText(),
            joined(elements, "-"),
            joined(strokes, "-"),
            fitText(name),
            meaningsText(name),
            origin,
            joined(warnings, "；")};
}

std::string finderCsv(const std::vector<NameExplanation>& names) {
    std::string text = "\xEF\xBB\xBF";
    auto line = [&text](const std::vector<std::string>& cells) {
        for (std::size_t i = 0; i < cells.size(); ++i) text += (i ? "," : "") + csvField(cells[i]);
        text += "\r\n";
    };
    line(finderColumnTitles());
    for (const NameExplanation& name : names) line(finderRowCells(name));
    return text;
}

Status writeFinderWorkbook(const std::filesystem::path& file, const std::vector<NameExplanation>& names) {
    std::vector<std::vector<std::string>> rows;
    rows.reserve(names.size());
    for (const NameExplanation& name : names) rows.push_back(finderRowCells(name));
    constexpr std::size_t kScoreColumn = 1;
    return writeNameWorkbook(file, finderColumnTitles(), rows, {kScoreColumn});
}

Status writeFinderCsv(const std::filesystem::path& file, const std::vector<NameExplanation>& names) {
    return writeFileAtomically(file, finderCsv(names));
}

}  // namespace nwb
