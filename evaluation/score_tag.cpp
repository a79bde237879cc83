// Writing and reading score tags.
#include "evaluation/score_tag.h"

#include "knowledge/number_text.h"

namespace nwb {

std::optional<ScoreTag> ScoreTag::parse(std::string_view text) {
    constexpr std::string_view open = "【";
    constexpr std::string_view close = "分】";
    if (!text.starts_with(open)) return std::nullopt;
    text.remove_prefix(open.size());
    if (text.starts_with(' ')) text.remove_prefix(1);
    const std::size_t digits = text.find_first_not_of("0123456789");
    if (digits == 0 || digits > 3 || digits == std::string_view::npos) return std::nullopt;
    if (!text.substr(digits).starts_with(close)) return std::nullopt;
    return ScoreTag(readWholeNumber<int>(text.substr(0, digits)).value());
}

std::string ScoreTag::shownScore() const { return (m_score >= 100 ? "" : " ") + std::to_string(m_score); }

std::string ScoreTag::text() const { return "【" + shownScore() + "分】"; }

TaggedName splitTaggedName(std::string_view entry) {
    // UTF-8 never matches across characters, so a plain search finds the bracket itself.
    const std::size_t open = entry.find("【");
    if (open == std::string_view::npos) return {entry, std::nullopt};
    return {entry.substr(0, open), ScoreTag::parse(entry.substr(open))};
}

std::string scoreTag(int score) { return ScoreTag(score).text(); }

std::string scoreTag(std::string_view scoreText) {
    const auto score = readWholeNumber<int>(scoreText);
    return score ? scoreTag(*score) : std::string();
}

}  // namespace nwb
