#include "poetry/poem_text.h"

#include <array>

#include "knowledge/link_address.h"

namespace nwb {
namespace {

// Dynasty names in code order (code 1 first).
constexpr std::array<std::string_view, 14> kDynastyNames = {
    "先秦", "汉", "魏晋", "南北朝", "隋", "唐", "宋", "元", "辽", "金", "明", "清", "现当代", "不详"};

// The keys the search page expects after the name, sent as written.
constexpr std::string_view kSearchKeys = "&rsv_spt=1&issp=1&rsv_bp=0&ie=utf-8&tn=baiduhome_pg&inputT=5296";

}  // namespace

std::string dynastyCaption(int code) {
    if (code < 1 || code > static_cast<int>(kDynastyNames.size())) return {};
    return std::to_string(code) + "." + std::string(kDynastyNames[code - 1]);
}

std::string dynastyButtonName(int code) {
    if (code < 1 || code > static_cast<int>(kDynastyNames.size())) return {};
    return "超级按钮_" + std::string(kDynastyNames[code - 1]);
}

std::vector<std::string> splitPoemLines(std::string_view content) {
    static constexpr std::string_view kBreak = "<br>";
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = content.find(kBreak, start);
        if (end == std::string_view::npos) {
            if (start < content.size()) lines.emplace_back(content.substr(start));
            return lines;
        }
        lines.emplace_back(content.substr(start, end - start));
        start = end + kBreak.size();
    }
}

std::string poemBoxText(std::string_view content, std::string_view pageTrailer) {
    std::string text;
    for (const std::string& line : splitPoemLines(content)) text += line + "\r\n";
    if (pageTrailer.empty()) return text;
    for (std::size_t pos = text.find(pageTrailer); pos != std::string::npos;
         pos = text.find(pageTrailer, pos))
        text.erase(pos, pageTrailer.size());
    return text;
}

std::string doubleQuotes(std::string_view text) {
    std::string out;
    for (char c : text) {
        out.push_back(c);
        if (c == '\'') out.push_back('\'');
    }
    return out;
}

std::string nameSearchAddress(std::string_view searchPage, std::string_view nameUtf8) {
    std::string address(searchPage.empty() ? kDefaultSearchPage : searchPage);
    address += address.find('?') == std::string::npos ? "?wd=" : "&wd=";
    address += percentEncode(nameUtf8);
    address += kSearchKeys;
    return address;
}

}  // namespace nwb
