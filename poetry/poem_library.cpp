#include "poetry/poem_library.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <unordered_map>
#include <utility>

#include "knowledge/char_tables.h"
#include "knowledge/statement_deadline.h"
#include "knowledge/text.h"
#include "knowledge/utf8.h"
#include "poetry/poem_search.h"

namespace nwb {

struct PoemLibrary::Data {
    std::vector<Poem> poems;  // library order
    std::array<std::vector<Poet>, kLastDynasty + 1> poets;
    std::map<std::pair<int, int>, std::vector<std::size_t>> poemsOfPoet;
    std::vector<std::string> words;      // each poem's text with its lines ended by "\n"
    std::vector<std::size_t> preferred;  // poem indices in the order line lookups report them
};

namespace {

const std::string kLineBreak = "<br>";

// Collections the line lookups report first, in this order; the others follow.
int collectionRank(const std::string& collection) {
    static const std::array<std::string, 4> order = {"诗经", "楚辞", "唐诗", "宋词"};
    const auto found = std::find(order.begin(), order.end(), collection);
    return static_cast<int>(found - order.begin());
}

// A text column as UTF-8. The library stores UTF-8; a byte that breaks it becomes U+FFFD, so
// every text the library hands out is well-formed.
std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (!text) return {};
    const std::string_view stored(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
    if (isValidUtf8(stored)) return std::string(stored);
    std::string repaired;
    for (std::size_t pos = 0; pos < stored.size();) appendCodePoint(repaired, nextCodePoint(stored, pos));
    return repaired;
}

// Runs `sql` and hands each row to `row`; an error message on failure, also when it runs longer
// than the statement time limit.
template <class RowFn>
Status eachRow(sqlite3* db, const char* sql, RowFn row) {
    const StatementDeadline deadline(db);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) return Error{sqlite3_errmsg(db)};
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) row(statement);
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE) return Error{sqlite3_errmsg(db)};
    return {};
}

bool isTable(sqlite3* db, const char* table) {
    // Fails for a view: a library names its poets and poems in tables, never in queries of its own.
    return sqlite3_table_column_metadata(db, "main", table, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr) == SQLITE_OK;
}

Status readLibrary(sqlite3* db, PoemLibrary::Data& data) {
    for (const char* table : {"zuo", "poem"})
        if (!isTable(db, table)) return Error{std::string("no table ") + table};
    std::map<std::pair<int, int>, std::string> poetNames;
    Status poets = eachRow(db, "SELECT n_id, z_id, zuo FROM zuo ORDER BY n_id, z_id", [&](sqlite3_stmt* row) {
        const int dynasty = sqlite3_column_int(row, 0);
        Poet poet{sqlite3_column_int(row, 1), columnText(row, 2)};
        poetNames[{dynasty, poet.number}] = poet.name;
        if (dynasty >= kFirstDynasty && dynasty <= kLastDynasty)
            data.poets[dynasty].push_back(std::move(poet));
    });
    if (!poets) return poets;
    // poem_source is optional: a library without it has every poem in one collection.
    const bool hasSources = sqlite3_table_column_metadata(db, "main", "poem_source", "collection", nullptr,
                                                          nullptr, nullptr, nullptr, nullptr) == SQLITE_OK;
    const char* sql = hasSources ? "SELECT p.id1, p.id2, p.title, p.content, s.collection FROM poem p "
                                   "LEFT JOIN poem_source s ON s.poem = p.rowid ORDER BY p.rowid"
                                 : "SELECT id1, id2, title, content, '' FROM poem ORDER BY rowid";
    return eachRow(db, sql, [&](sqlite3_stmt* row) {
        Poem poem;
        poem.dynasty = sqlite3_column_int(row, 0);
        poem.poetNumber = sqlite3_column_int(row, 1);
        poem.title = columnText(row, 2);
        poem.content = columnText(row, 3);
        poem.collection = columnText(row, 4);
        if (auto name = poetNames.find({poem.dynasty, poem.poetNumber}); name != poetNames.end())
            poem.poet = name->second;
        data.poems.push_back(std::move(poem));
    });
}

// The poem's text with each line ended by "\n", so that a search never spans two lines.
std::string wordsOf(std::string_view content) {
    std::string words;
    words.reserve(content.size() + 8);
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find(kLineBreak, start);
        if (end == std::string_view::npos) end = content.size();
        words.append(content.substr(start, end - start));
        words.push_back('\n');
        start = end + kLineBreak.size();
    }
    return words;
}

void index(PoemLibrary::Data& data) {
    data.words.reserve(data.poems.size());
    for (std::size_t i = 0; i < data.poems.size(); ++i) {
        const Poem& poem = data.poems[i];
        data.poemsOfPoet[{poem.dynasty, poem.poetNumber}].push_back(i);
        data.words.push_back(wordsOf(poem.content));
        data.preferred.push_back(i);
    }
    std::stable_sort(data.preferred.begin(), data.preferred.end(), [&](std::size_t a, std::size_t b) {
        return collectionRank(data.poems[a].collection) < collectionRank(data.poems[b].collection);
    });
}

std::string_view trimBlanks(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// The line of `words` around byte `pos` (lines end with "\n").
std::string lineAround(std::string_view words, std::size_t pos) {
    const std::size_t start = words.rfind('\n', pos);
    const std::size_t begin = start == std::string_view::npos ? 0 : start + 1;
    const std::size_t end = words.find('\n', pos);
    return std::string(words.substr(begin, end - begin));
}

bool isSentenceEnd(std::string_view text, std::size_t pos) {
    static const std::array<std::string, 4> marks = {"。", "！", "？", "；"};
    return std::any_of(marks.begin(), marks.end(),
                       [&](const std::string& mark) { return text.compare(pos, mark.size(), mark) == 0; });
}

// Where the sentence that holds byte `pos` ends: after its end mark, or at its line's end.
std::size_t sentenceEnd(std::string_view words, std::size_t pos) {
    while (pos < words.size() && words[pos] != '\n' && !isSentenceEnd(words, pos))
        pos += charLengthAt(words, pos);
    if (pos < words.size() && words[pos] != '\n') pos += charLengthAt(words, pos);
    return pos;
}

// The sentence around the `length` bytes at `pos`: from after the previous end mark or the line's
// start to the next end mark (kept) or the line's end.
std::string sentenceAround(std::string_view words, std::size_t pos, std::size_t length) {
    std::size_t begin = words.rfind('\n', pos);
    begin = begin == std::string_view::npos ? 0 : begin + 1;
    for (std::size_t at = begin; at < pos; at += charLengthAt(words, at)) {
        if (isSentenceEnd(words, at)) begin = at + charLengthAt(words, at);
    }
    return std::string(words.substr(begin, sentenceEnd(words, pos + length) - begin));
}

// Two characters as one number (a code point takes 21 bits).
std::uint64_t pairKey(char32_t first, char32_t second) {
    return static_cast<std::uint64_t>(first) << 21 | static_cast<std::uint64_t>(second);
}

// Where the character before byte `pos` starts; `pos` must be a character boundary after the start.
std::size_t previousCharStart(std::string_view text, std::size_t pos) {
    std::size_t at = pos - 1;
    while (at > 0 && pos - at < 4 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
    return at;
}

// Words that open or join a clause even where the text has no punctuation (三思然后 is 三思，然后):
// a pair that takes one of their characters together with the character beside them stands
// across that break. The pair starts at byte `pos`, its first character `firstLength` bytes long.
bool straddlesClauseWord(std::string_view words, std::size_t pos, std::size_t firstLength) {
    static const std::array<std::string, 15> joiners = {"然后", "然而", "但是", "可是", "所以",
                                                        "因为", "因此", "于是", "而且", "并且",
                                                        "虽然", "即使", "如果", "只是", "不过"};
    const auto joinerAt = [&](std::size_t at) {
        return std::any_of(joiners.begin(), joiners.end(), [&](const std::string& word) {
            return words.compare(at, word.size(), word) == 0;
        });
    };
    return joinerAt(pos + firstLength) || (pos > 0 && joinerAt(previousCharStart(words, pos)));
}

}  // namespace

Result<std::unique_ptr<PoemLibrary>> PoemLibrary::open(const std::filesystem::path& file) {
    const std::string shown = file.string();
    // A path from a setting or the environment may be a link loop or too long a name: the status
    // call then reports an error instead of throwing.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (error && error != std::errc::no_such_file_or_directory)
        return Error{"cannot open the poem library " + shown + ": " + error.message()};
    if (!std::filesystem::is_regular_file(status)) return Error{"poem library " + shown + " not found"};
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::string message = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        return Error{"cannot open the poem library " + shown + ": " + message};
    }
    auto data = std::make_unique<Data>();
    Status read = readLibrary(db, *data);
    sqlite3_close(db);
    if (!read) return Error{shown + " is not a poem library: " + read.error()};
    index(*data);
    return std::unique_ptr<PoemLibrary>(new PoemLibrary(std::move(data)));
}

PoemLibrary::PoemLibrary(std::unique_ptr<Data> data) : m_data(std::move(data)) {}
PoemLibrary::~PoemLibrary() = default;

std::size_t PoemLibrary::poemCount() const { return m_data->poems.size(); }

std::size_t PoemLibrary::poetCount() const {
    std::size_t count = 0;
    for (const auto& poets : m_data->poets) count += poets.size();
    return count;
}

std::vector<Poet> PoemLibrary::poets(int dynasty) const {
    if (dynasty < kFirstDynasty || dynasty > kLastDynasty) return {};
    return m_data->poets[dynasty];
}

std::vector<std::string> PoemLibrary::titles(int dynasty, int poetNumber) const {
    std::vector<std::string> titles;
    auto found = m_data->poemsOfPoet.find({dynasty, poetNumber});
    if (found == m_data->poemsOfPoet.end()) return titles;
    for (std::size_t i : found->second) titles.push_back(m_data->poems[i].title);
    return titles;
}

std::optional<Poem> PoemLibrary::poem(std::string_view title) const {
    // A text that is no whole characters (a piece of one) is found nowhere.
    if (title.empty() || !isValidUtf8(title)) return std::nullopt;
    for (const Poem& poem : m_data->poems) {
        if (poem.title.find(title) != std::string::npos) return poem;
    }
    return std::nullopt;
}

std::optional<Poem> PoemLibrary::poem(int dynasty, int poetNumber, std::string_view title) const {
    auto found = m_data->poemsOfPoet.find({dynasty, poetNumber});
    if (found == m_data->poemsOfPoet.end() || title.empty() || !isValidUtf8(title)) return std::nullopt;
    for (std::size_t i : found->second) {
        if (m_data->poems[i].title == title) return m_data->poems[i];
    }
    for (std::size_t i : found->second) {
        if (m_data->poems[i].title.find(title) != std::string::npos) return m_data->poems[i];
    }
    return std::nullopt;
}

std::vector<SearchHit> PoemLibrary::search(std::string_view text, std::size_t limit) const {
    std::vector<SearchHit> hits;
    text = trimBlanks(text);
    if (text.empty() || text.find('\n') != std::string_view::npos || !isValidUtf8(text)) return hits;
    const auto& poems = m_data->poems;
    const TextFinder finder(text);
    std::vector<bool> taken(poems.size(), false);
    const auto take = [&](std::size_t i, SearchField field, std::string line) {
        taken[i] = true;
        hits.push_back({&poems[i], field, std::move(line)});
    };
    for (std::size_t i = 0; i < poems.size() && hits.size() < limit; ++i) {
        if (finder.findIn(poems[i].title) != std::string::npos) take(i, SearchField::Title, {});
    }
    for (std::size_t i = 0; i < poems.size() && hits.size() < limit; ++i) {
        if (!taken[i] && finder.findIn(poems[i].poet) != std::string::npos) take(i, SearchField::Poet, {});
    }
    for (std::size_t i = 0; i < poems.size() && hits.size() < limit; ++i) {
        if (taken[i]) continue;
        const std::string& words = m_data->words[i];
        if (std::size_t pos = finder.findIn(words); pos != std::string::npos)
            take(i, SearchField::Words, lineAround(words, pos));
    }
    return hits;
}

std::vector<PoemLine> PoemLibrary::linesWithPair(std::string_view first, std::string_view second,
                                                 std::size_t limit) const {
    std::vector<PoemLine> lines;
    if (!isSingleChineseChar(first) || !isSingleChineseChar(second)) return lines;
    const std::string pair = std::string(first) + std::string(second);
    const TextFinder finder(pair);
    for (std::size_t i : m_data->preferred) {
        const std::string& words = m_data->words[i];
        std::size_t pos = 0;
        while (lines.size() < limit && (pos = finder.findIn(words, pos)) != std::string::npos) {
            lines.push_back({sentenceAround(words, pos, pair.size()), &m_data->poems[i]});
            pos = sentenceEnd(words, pos + pair.size());
        }
        if (lines.size() >= limit) break;
    }
    return lines;
}

std::vector<std::optional<PoemLine>> PoemLibrary::firstLinesWithPairs(
    const std::vector<std::string>& pairs) const {
    std::vector<std::optional<PoemLine>> found(pairs.size());
    // Where each wanted pair's answer goes (a pair asked twice has two places), and a bit per
    // first character so that most places of the text are passed over after one look.
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> wanted;
    std::vector<bool> firstChars(charSlotCount(), false);
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        const std::string_view pair = pairs[k];
        const std::size_t firstLength = chineseCharLengthAt(pair, 0);
        if (firstLength == 0 || !isSingleChineseChar(pair.substr(firstLength))) continue;
        const char32_t first = codePointOf(pair.substr(0, firstLength));
        wanted[pairKey(first, codePointOf(pair.substr(firstLength)))].push_back(k);
        firstChars[static_cast<std::size_t>(charSlot(first))] = true;
    }
    std::size_t missing = wanted.size();
    for (std::size_t i : m_data->preferred) {
        if (missing == 0) break;
        const std::string_view words = m_data->words[i];
        for (std::size_t pos = 0, next = 0; pos < words.size() && missing > 0; pos = next) {
            const char32_t first = nextCodePoint(words, next);
            const int slot = charSlot(first);
            if (slot < 0 || !firstChars[static_cast<std::size_t>(slot)]) continue;
            if (chineseCharLengthAt(words, next) == 0) continue;
            std::size_t end = next;
            auto places = wanted.find(pairKey(first, nextCodePoint(words, end)));
            if (places == wanted.end() || found[places->second.front()] ||
                straddlesClauseWord(words, pos, next - pos))
                continue;
            const PoemLine line{sentenceAround(words, pos, end - pos), &m_data->poems[i]};
            for (std::size_t k : places->second) found[k] = line;
            --missing;
        }
    }
    return found;
}

std::vector<PoemLine> PoemLibrary::linesWithCharAt(std::string_view ch, LinePosition position, int length,
                                                   std::size_t limit) const {
    std::vector<PoemLine> lines;
    if (!isSingleChineseChar(ch) || (length != 5 && length != 7)) return lines;
    const std::size_t wanted = position == LinePosition::First    ? 0
                               : position == LinePosition::Middle ? static_cast<std::size_t>(length / 2)
                                                                  : static_cast<std::size_t>(length - 1);
    // Each run of Chinese characters is one line of the poem's verse. Only the runs that hold the
    // character are looked at: the search jumps from one place of it to the next.
    const TextFinder finder(ch);
    for (std::size_t i : m_data->preferred) {
        const std::string_view words = m_data->words[i];
        std::size_t from = 0;
        for (std::size_t at;
             lines.size() < limit && (at = finder.findIn(words, from)) != std::string::npos;) {
            std::size_t begin = at;
            while (begin > 0) {
                const std::size_t before = previousCharStart(words, begin);
                if (chineseCharLengthAt(words, before) != begin - before) break;
                begin = before;
            }
            std::size_t end = begin;
            std::size_t count = 0;
            std::string_view atWanted;
            for (std::size_t charLength; (charLength = chineseCharLengthAt(words, end)) != 0; ++count) {
                if (count == wanted) atWanted = words.substr(end, charLength);
                end += charLength;
            }
            if (count == static_cast<std::size_t>(length) && atWanted == ch)
                lines.push_back({std::string(words.substr(begin, end - begin)), &m_data->poems[i]});
            from = end;  // the run is done, wherever else it holds the character
        }
        if (lines.size() >= limit) break;
    }
    return lines;
}

}  // namespace nwb
