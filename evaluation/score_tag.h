// `ScoreTag`: the display form of a score that follows a name in every list, "【100分】" or
// "【 88分】", written and read in this one place.
// Pure value and functions; safe from any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nwb {

class ScoreTag final {
public:
    constexpr explicit ScoreTag(int score) : m_score(score) {}

    // The tag at the start of `text`: "【", at most one blank, the decimal score, "分】". nullopt
    // for anything else (no bracket, no digits, a score of more than three digits, no "分】").
    // Only for a stored text read back (the keep box, a report's subject); scores are compared as
    // the numbers the scorer gives, never through their tags.
    static std::optional<ScoreTag> parse(std::string_view text);

    constexpr int score() const { return m_score; }

    // The score as the tag shows it: "100" from 100 up, " 88" (with the blank) below.
    std::string shownScore() const;

    // The tag: "【" + shownScore() + "分】".
    std::string text() const;

    friend constexpr bool operator==(ScoreTag, ScoreTag) = default;

private:
    int m_score;
};

// A list entry split at its tag: the name is everything before the first "【" (the whole entry
// when there is none); the tag is what follows, when it reads as a ScoreTag.
struct TaggedName {
    std::string_view name;
    std::optional<ScoreTag> tag;
};
TaggedName splitTaggedName(std::string_view entry);

// ScoreTag(score).text().
std::string scoreTag(int score);

// The tag of a score given as decimal text (as scoreName gives it); "" when the text is not a
// decimal integer.
std::string scoreTag(std::string_view scoreText);

}  // namespace nwb
