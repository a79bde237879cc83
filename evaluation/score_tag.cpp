// Writing and reading score tags.
#include "evaluation/score_tag.h"

#include "knowledge/gbk_literal.h"
#include "knowledge/gbk_text.h"
#include "knowledge/number_text.h"

namespace nwb {

std::optional<ScoreTag> ScoreTag::parse(std::string_view gbk) {
    const std::string& open = "【"_gbk;
    const std::string& close = "分】"_gbk;
    if (!gbk.starts_with(open)) return std::nullopt;
    gbk.remove_prefix(open.size());
    if (gbk.starts_with(' ')) gbk.remove_prefix(1);
    const std::size_t digits = gbk.find_first_not_of("0123456789");
    if (digits == 0 || digits > 3 || digits == std::string_view::npos) return std::nullopt;
    if (!gbk.substr(digits).starts_with(close)) return std::nullopt;
    return ScoreTag(readWholeNumber<int>(gbk.substr(0, digits)).value());
}

std::string ScoreTag::shownScore() const { return (m_score >= 100 ? "" : " ") + std::to_string(m_score); }

std::string ScoreTag::text() const { return "【"_gbk + shownScore() + "分】"_gbk; }

TaggedName splitTaggedName(std::string_view gbkEntry) {
    const std::size_t open = findGbk(gbkEntry, "【"_gbk);
    if (open == std::string_view::npos) return {gbkEntry, std::nullopt};
    return {gbkEntry.substr(0, open), ScoreTag::parse(gbkEntry.substr(open))};
}

std::string scoreTag(int score) { return ScoreTag(score).text(); }

std::string scoreTag(std::string_view scoreText) {
    const auto score = readWholeNumber<int>(scoreText);
    return score ? scoreTag(*score) : std::string();
}

}  // namespace nwb
