// The three-talent table in memory.
#include "evaluation/sancai.h"

#include "evaluation/replace_pairs.h"
#include "knowledge/char_tables.h"
#include "knowledge/text.h"

namespace nwb {
namespace {

Element elementFromText(std::string_view text) {
    for (Element e : kFiveElements) {
        if (text == elementText(e)) return e;
    }
    return Element::None;
}

SancaiVerdict verdictFromText(std::string_view verdict) {
    if (verdict == "吉") return SancaiVerdict::Good;
    if (verdict == "平") return SancaiVerdict::Fair;
    if (verdict == "凶") return SancaiVerdict::Bad;
    return SancaiVerdict::None;
}

}  // namespace

SancaiTable::SancaiTable(const std::vector<SancaiRow>& rows) {
    static constexpr ReplacePair kLineBreaks[] = {{"<BR>", "\r\n"}, {"<br />", "\r\n"}};
    for (const SancaiRow& row : rows) {
        const std::vector<std::string_view> title = splitChars(row.title);
        if (title.size() != 3) continue;
        Element heaven = elementFromText(title[0]);
        Element person = elementFromText(title[1]);
        Element earth = elementFromText(title[2]);
        if (heaven == Element::None || person == Element::None || earth == Element::None) continue;
        int at = slot(heaven, person, earth);
        if (m_present[at]) continue;
        m_present[at] = true;
        m_verdicts[at] = verdictFromText(row.verdict);
        m_entries[at] = {row.lead, row.verdict, replacePairs(row.explanation, kLineBreaks)};
    }
}

SancaiEntry SancaiTable::lookup(std::string_view heaven, std::string_view person,
                                std::string_view earth) const {
    Element h = elementFromText(heaven), p = elementFromText(person), e = elementFromText(earth);
    if (h == Element::None || p == Element::None || e == Element::None) return {};
    int at = slot(h, p, e);
    return m_present[at] ? m_entries[at] : SancaiEntry{};
}

}  // namespace nwb
