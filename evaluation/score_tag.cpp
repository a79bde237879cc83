// Writing and reading score tags.
#include "evaluation/score_tag.h"

#include <charconv>

#include "knowledge/gbk_literal.h"
#include "knowledge/gbk_text.h"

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
    int score = 0;
    std::from_chars(gbk.data(), gbk.data() + digits, score);
    return ScoreTag(score);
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
    int score = 0;
    const char* end = scoreText.data() + scoreText.size();
    const auto [stop, error] = std::from_chars(scoreText.data(), end, score);
    if (scoreText.empty() || error != std::errc() || stop != end) return {};
    return scoreTag(score);
}

}  // namespace nwb
