// The built-in reference pages.
#include "articles/reference_pages.h"

#include <array>
#include <map>

#include "articles/articles_files.h"
#include "knowledge/char_tables.h"
#include "knowledge/data_file.h"
#include "knowledge/embedded_tables.h"
#include "knowledge/gbk_codec.h"
#include "knowledge/name_reading.h"
#include "knowledge/pinyin_syllable.h"
#include "knowledge/text.h"

namespace nwb {
namespace {

struct Hanzi {
    std::string ch;
    std::string plain;  // pinyin without tone, "" when unknown
    int tone = 0;
};

// The GB2312 Chinese characters in code order (the set is defined by its two-byte codes, so they
// are read through the GBK converter).
std::vector<Hanzi> gb2312Hanzi() {
    std::vector<Hanzi> all;
    for (unsigned lead = 0xB0; lead <= 0xF7; ++lead) {
        for (unsigned trail = 0xA1; trail <= 0xFE; ++trail) {
            if (lead == 0xD7 && trail >= 0xFA) continue;  // unassigned
            Hanzi h;
            h.ch = gbkToUtf8(std::string{static_cast<char>(lead), static_cast<char>(trail)});
            h.plain = std::string(pinyinOfChar(h.ch));
            h.tone = toneOfChar(h.ch);
            all.push_back(std::move(h));
        }
    }
    return all;
}

std::string page(const std::string& title, const std::string& body) {
    return "<html><head><meta charset=\"utf-8\"><title>" + title + "</title></head><body><h1>" + title +
           "</h1>" + body + "</body></html>";
}

std::string byPinyin() {
    std::map<std::string, std::array<std::string, 5>> bySyllable;  // plain syllable → characters by tone
    for (const Hanzi& h : gb2312Hanzi())
        if (!h.plain.empty()) bySyllable[h.plain][h.tone] += h.ch;
    std::string body = "<p>常用汉字按拼音排列，每个读音后是该读音（按首个读音）的字。</p>";
    char initial = 0;
    for (const auto& [plain, tones] : bySyllable) {
        if (plain.front() != initial) {
            initial = plain.front();
            body += "<h2>" + std::string(1, static_cast<char>(initial - 'a' + 'A')) + "</h2>";
        }
        for (int tone : {1, 2, 3, 4, 0})
            if (!tones[tone].empty())
                body += "<p><b>" + markedPinyin(plain, tone) + "</b>　" + tones[tone] + "</p>";
    }
    return page("汉字拼音检字", body);
}

std::string byStrokes() {
    static const std::array<std::string_view, 5> kElements = {"金", "木", "水", "火", "土"};
    std::map<int, std::map<std::string, std::string>> byCount;  // strokes → element → characters
    for (const Hanzi& h : gb2312Hanzi()) {
        const int strokes = simplifiedStrokes(h.ch);
        if (strokes <= 0) continue;
        byCount[strokes][elementOfChar(h.ch)] += h.ch;
    }
    std::string body =
        "<p>"
        "常用汉字按简体笔画数排列，同一笔画数中再按字的五行分组（取名时按康熙笔画计数，可在“名字评分”中查看）"
        "。</p>";
    for (const auto& [strokes, elements] : byCount) {
        body += "<h2>" + std::to_string(strokes) + "画</h2>";
        for (std::string_view element : kElements) {
            const auto found = elements.find(std::string(element));
            if (found != elements.end())
                body += "<p><b>" + std::string(element) + "</b>　" + found->second + "</p>";
        }
        const auto other = elements.find("");
        if (other != elements.end()) body += "<p><b>未定</b>　" + other->second + "</p>";
    }
    return page("汉字笔画检字", body);
}

std::string readingOf(const std::string& surname) {
    std::string reading;
    if (const auto listed = listedSurnameReading(surname)) {
        for (const Syllable& s : *listed)
            reading += (reading.empty() ? "" : " ") + markedPinyin(s.plain, s.tone);
        return reading;
    }
    for (std::string_view ch : splitChars(surname))
        reading += (reading.empty() ? "" : " ") + markedPinyin(pinyinOfChar(ch), toneOfChar(ch));
    return reading;
}

std::string surnameTable(const std::vector<std::pair<std::string, std::string>>& rows, int columns) {
    std::string body = "<table cellpadding=\"4\">";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i % columns == 0) body += "<tr>";
        body += "<td><b>" + rows[i].first + "</b></td><td>" + rows[i].second + "</td>";
        if (i % columns == static_cast<std::size_t>(columns - 1) || i + 1 == rows.size()) body += "</tr>";
    }
    return body + "</table>";
}

std::string hundredSurnamesPage() {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const std::string& surname : hundredSurnames()) rows.emplace_back(surname, readingOf(surname));
    return page("百家姓", "<p>百家姓按传统次序排列，姓氏后是它作姓时的读音。</p>" + surnameTable(rows, 6));
}

// The origins of the common surnames, one paragraph each.
std::string surnameOrigins() {
    std::string html = "<h3>常见姓氏的来历</h3>";
    for (const DataRow& row : dataRows(surnameOriginsFile(), {.header = true}))
        if (row.fields.size() >= 2)
            html += "<p><b>" + std::string(row.fields[0]) + "</b>　" + std::string(row.fields[1]) + "</p>";
    return html;
}

std::string surnameReadingsPage() {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const DataRow& row : dataRows(surnameReadingsTsv(), {.header = false}))
        if (row.fields.size() >= 2) rows.emplace_back(row.fields[0], row.fields[1]);
    return page("姓氏起源与读音", surnameOrigins() +
                                      "<h3>特殊读音的姓氏</h3><p>以下姓氏作姓时读音与常见读音不同，"
                                      "取名、称呼时要留意。</p>" +
                                      surnameTable(rows, 4));
}

}  // namespace

const std::vector<std::string>& hundredSurnames() {
    static const std::vector<std::string> surnames = [] {
        const std::vector<std::string_view> lines = dataLines(hundredSurnamesFile());
        return std::vector<std::string>(lines.begin(), lines.end());
    }();
    return surnames;
}

std::string referencePageHtml(ReferencePage which) {
    switch (which) {
        case ReferencePage::ByPinyin:
            return byPinyin();
        case ReferencePage::ByStrokes:
            return byStrokes();
        case ReferencePage::SurnameReadings:
            return surnameReadingsPage();
        case ReferencePage::HundredSurnames:
            return hundredSurnamesPage();
    }
    return {};
}

}  // namespace nwb
