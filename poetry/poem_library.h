// The built-in poem library (data/poems/poems.db): poets by dynasty, titles by poet, poems by
// title, search by title, poet or words, and the lines that the name finder and acrostics read.
//
// Texts are UTF-8, as the file stores them (a byte that breaks UTF-8 is read as U+FFFD). The whole
// library is read into memory when it opens (about two megabytes of text), so every query below
// is a scan of memory, never a database access. After open() the object is never changed: it is safe to use
// from several threads at once.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "knowledge/result.h"

namespace nwb {

// Dynasty codes of the library, as the dynasty buttons number them: 1 先秦 … 6 唐, 7 宋 … 14 不详.
constexpr int kFirstDynasty = 1;
constexpr int kLastDynasty = 14;

struct Poet {
    int number = 0;  // from 1 within its dynasty
    std::string name;
};

struct Poem {
    int dynasty = 0;     // dynasty code
    int poetNumber = 0;  // the poet's number within the dynasty
    std::string poet;    // the poet's name
    std::string title;
    std::string content;     // the lines joined by "<br>"
    std::string collection;  // 诗经, 楚辞, 唐诗, 宋词, 宋诗, 五代词, 元曲, …
};

// Where a search text was found.
enum class SearchField { Title, Poet, Words };

struct SearchHit {
    const Poem* poem = nullptr;  // points into the library; lives as long as the library
    SearchField field = SearchField::Title;
    std::string line;  // for Words: the line of the poem that holds the words
};

// A line of a poem, for the name finder and acrostics.
struct PoemLine {
    std::string text;            // the line, punctuation kept for a sentence
    const Poem* poem = nullptr;  // the poem it comes from; lives as long as the library
};

// Which character of a line an acrostic lookup looks at.
enum class LinePosition { First, Middle, Last };

class PoemLibrary final {
public:
    // Opens the library file read-only and reads it into memory. Fails, naming the file, when it
    // is missing or cannot be looked at (a link loop, too long a name), not an SQLite file, lacks
    // the poet and poem tables (views in their place are never read), or a statement runs longer
    // than kStatementTimeLimit. Never throws. The file is closed again before this returns.
    static Result<std::unique_ptr<PoemLibrary>> open(const std::filesystem::path& file);

    ~PoemLibrary();
    PoemLibrary(const PoemLibrary&) = delete;
    PoemLibrary& operator=(const PoemLibrary&) = delete;

    std::size_t poemCount() const;
    std::size_t poetCount() const;

    // The poets of a dynasty in number order; empty for a dynasty without poems or a code
    // outside 1..14.
    std::vector<Poet> poets(int dynasty) const;

    // The titles of one poet's poems in library order; empty when the poet is unknown.
    std::vector<std::string> titles(int dynasty, int poetNumber) const;

    // The first poem in library order whose title contains `title` anywhere; nullopt when none
    // does or `title` is empty or not well-formed UTF-8.
    std::optional<Poem> poem(std::string_view title) const;

    // The poem of that poet with exactly that title, falling back to the first of the poet's
    // poems whose title contains it; nullopt when there is none.
    std::optional<Poem> poem(int dynasty, int poetNumber, std::string_view title) const;

    // Poems whose title, poet or text contains `text` (blanks at both ends ignored): title
    // matches first, then poet matches, then matches in the words, each in library order, a poem
    // at most once; at most `limit` hits. Empty for an empty text and for one that is not
    // well-formed UTF-8 (a piece of a character finds nothing). Matches never span two lines.
    std::vector<SearchHit> search(std::string_view text, std::size_t limit = 200) const;

    // Sentences (up to 。！？；) in which the two characters stand next to each other in this
    // order: 诗经 first, then 楚辞, 唐诗, 宋词, then the other collections, in library order
    // within each; at most `limit` lines. Empty unless both are single characters.
    std::vector<PoemLine> linesWithPair(std::string_view first, std::string_view second,
                                        std::size_t limit = 50) const;

    // For each pair (two Chinese characters), the first sentence that linesWithPair gives for
    // its two characters within one clause: a place where one of the pair's characters belongs to
    // a clause-joining word with its neighbour (三思|然后 for 思然) does not count. Nullopt when
    // there is none or the pair is not two Chinese characters;
    // in the order of `pairs`. One pass over the library answers every pair, so a few hundred
    // pairs cost about as much as one.
    std::vector<std::optional<PoemLine>> firstLinesWithPairs(const std::vector<std::string>& pairs) const;

    // Lines (between any two punctuation marks) of exactly `length` Chinese characters (5 or 7)
    // whose first, middle (the fourth of seven, the third of five) or last character is `ch`;
    // in the collection order of linesWithPair, at most `limit` lines. Empty for another length
    // or when `ch` is not one character.
    std::vector<PoemLine> linesWithCharAt(std::string_view ch, LinePosition position, int length,
                                          std::size_t limit = 50) const;

    struct Data;

private:
    explicit PoemLibrary(std::unique_ptr<Data> data);
    std::unique_ptr<Data> m_data;
};

}  // namespace nwb
