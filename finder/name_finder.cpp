// The exhaustive search: per-character facts gathered once, a score table by stroke counts, and the
// rows of the first given character shared out between threads, each keeping its own best names.
#include "finder/name_finder.h"

#include <algorithm>
#include <functional>
#include <thread>
#include <unordered_set>

#include "knowledge/gbk_text.h"
#include "knowledge/name_input.h"

namespace nwb {
namespace {

constexpr int kStrokeLimit = 64;  // stroke counts of the tables stay far below this

// The ranking key of a name: higher is better. Score, then fit, then commonness, then the earlier
// place in the set, so equal names keep the set's order and every run ranks alike.
constexpr int kOrdinalBits = 36;
std::uint64_t rankKey(int score, int fitCount, int common, std::uint64_t ordinal) {
    const std::uint64_t place = ((std::uint64_t{1} << kOrdinalBits) - 1) - ordinal;
    return (std::uint64_t(score) << (kOrdinalBits + 5)) | (std::uint64_t(fitCount) << (kOrdinalBits + 2)) |
           (std::uint64_t(common) << kOrdinalBits) | place;
}
std::uint64_t ordinalOf(std::uint64_t key) {
    return ((std::uint64_t{1} << kOrdinalBits) - 1) - (key & ((std::uint64_t{1} << kOrdinalBits) - 1));
}

// The best `capacity` keys seen, as a min-heap.
class TopKeys {
public:
    explicit TopKeys(std::size_t capacity) : m_capacity(capacity) { m_keys.reserve(capacity); }
    void offer(std::uint64_t key) {
        if (m_keys.size() < m_capacity) {
            m_keys.push_back(key);
            std::push_heap(m_keys.begin(), m_keys.end(), std::greater<>());
        } else if (m_capacity > 0 && key > m_keys.front()) {
            std::pop_heap(m_keys.begin(), m_keys.end(), std::greater<>());
            m_keys.back() = key;
            std::push_heap(m_keys.begin(), m_keys.end(), std::greater<>());
        }
    }
    std::vector<std::uint64_t>& keys() { return m_keys; }

private:
    std::size_t m_capacity;
    std::vector<std::uint64_t> m_keys;
};

// Everything the threads read, built before they start.
struct Search {
    const FinderOptions* options;
    const SoundMatcher* sounds;
    std::vector<FinderChar> surname;
    std::vector<FinderChar> first;        // characters allowed first (the whole set, or the fixed one)
    std::vector<FinderChar> second;       // characters allowed second (two given characters only)
    std::vector<bool> firstOk, secondOk;  // per-character filters passed
    std::vector<std::uint8_t> scores;     // by stroke counts: [k1 * kStrokeLimit + k2], or [k1]
    int fitNeeded = 0;                    // 0 no filter, 1 at least one, 2 all
};

// The per-character filters (avoided characters never enter the set). A fixed character is the
// user's own choice: "common characters only" does not throw it out.
bool charPasses(const FinderChar& c, const FinderOptions& options, bool fixedByUser) {
    if (c.kangxi == 0 || c.kangxi >= kStrokeLimit) return false;
    return fixedByUser || !options.commonOnly || c.common;
}

// Scores every stroke combination once with the engine's rules.
std::vector<std::uint8_t> scoreTable(const std::vector<FinderChar>& surname, int givenLength,
                                     const SancaiTable& sancai) {
    std::vector<std::uint8_t> table(givenLength == 2 ? kStrokeLimit * kStrokeLimit : kStrokeLimit);
    int strokes[4]{};
    const int s = static_cast<int>(surname.size());
    for (int i = 0; i < s; ++i) strokes[i] = surname[i].kangxi;
    for (int k1 = 0; k1 < kStrokeLimit; ++k1) {
        strokes[s] = k1;
        if (givenLength == 1) {
            table[k1] =
                static_cast<std::uint8_t>(scoreFromStrokes(std::span<const int>(strokes, s + 1), sancai));
            continue;
        }
        for (int k2 = 0; k2 < kStrokeLimit; ++k2) {
            strokes[s + 1] = k2;
            table[k1 * kStrokeLimit + k2] =
                static_cast<std::uint8_t>(scoreFromStrokes(std::span<const int>(strokes, s + 2), sancai));
        }
    }
    return table;
}

struct WorkerResult {
    std::vector<std::uint64_t> keys;
    std::uint64_t candidates = 0, matches = 0;
};

// One thread's share: the first-character rows r with r % stride == offset.
WorkerResult searchRows(const Search& search, unsigned offset, unsigned stride, FinderProgress* progress) {
    const FinderOptions& options = *search.options;
    TopKeys top(options.top);
    WorkerResult out;
    const int surnameCount = static_cast<int>(search.surname.size());
    const ElementMask favourable = options.favourable;
    const int wanted = elementCount(favourable);
    const FinderChar* chars[4]{};
    for (int i = 0; i < surnameCount; ++i) chars[i] = &search.surname[i];
    const bool two = options.givenLength == 2;
    const std::size_t columns = two ? search.second.size() : 1;

    auto consider = [&](const FinderChar& a, const FinderChar* b, std::uint64_t ordinal) {
        const int score = b ? search.scores[a.kangxi * kStrokeLimit + b->kangxi] : search.scores[a.kangxi];
        if (score < options.minScore) return;
        const ElementMask fit = (a.elementBit() | (b ? b->elementBit() : 0)) & favourable;
        const int fitCount = elementCount(fit);
        if (search.fitNeeded == 1 && fitCount == 0) return;
        if (search.fitNeeded == 2 && fitCount < wanted) return;
        if (options.noWarnings) {
            chars[surnameCount] = &a;
            if (b) chars[surnameCount + 1] = b;
            if (hasWarning(nameFacts(chars, surnameCount + (b ? 2 : 1), surnameCount), *search.sounds))
                return;
        }
        ++out.matches;
        top.offer(rankKey(score, fitCount, int(a.common) + int(b && b->common), ordinal));
    };

    for (std::size_t row = offset; row < search.first.size(); row += stride) {
        if (progress && progress->cancel.load(std::memory_order_relaxed)) break;
        const std::uint64_t matchesBefore = out.matches;
        if (search.firstOk[row]) {
            const FinderChar& a = search.first[row];
            if (!two) {
                consider(a, nullptr, row);
            } else {
                for (std::size_t column = 0; column < columns; ++column) {
                    if (search.secondOk[column]) consider(a, &search.second[column], row * columns + column);
                }
            }
        }
        out.candidates += columns;
        if (progress) {
            progress->candidates.fetch_add(columns, std::memory_order_relaxed);
            progress->matches.fetch_add(out.matches - matchesBefore, std::memory_order_relaxed);
        }
    }
    out.keys = std::move(top.keys());
    return out;
}

std::string charText(const FinderChar& c) {
    return {static_cast<char>(c.code >> 8), static_cast<char>(c.code & 0xFF)};
}

}  // namespace

Result<FinderResult> findNames(const FinderOptions& options, NameJudge& judge, FinderProgress* progress) {
    if (Status surname = checkSurname(options.surname); !surname) return Error{surname.error()};
    if (options.givenLength != 1 && options.givenLength != 2) return Error{"名字的字数只能是一个或两个"};
    const bool fixed = !options.fixedChar.empty();
    if (fixed) {
        if (Status one = checkSingleCharacter(options.fixedChar); !one)
            return Error{"固定字：" + one.error()};
        if (options.fixedPosition < 0 || options.fixedPosition >= options.givenLength)
            return Error{"固定字的位置须在名字之内"};
    }

    Search search;
    search.options = &options;
    search.sounds = &judge.sounds();
    search.surname = judge.surnameFacts(options.surname);
    std::unordered_set<unsigned> avoided;
    for (std::size_t at = 0; at + 1 < options.avoidChars.size();
         at += gbkCharLength(options.avoidChars, at)) {
        if (gbkCharLength(options.avoidChars, at) == 2)
            avoided.insert(gbkCode(std::string_view(options.avoidChars).substr(at, 2)));
    }
    std::vector<FinderChar> set;
    std::unordered_set<unsigned> seen;
    const std::string_view chars = options.chars;
    for (std::size_t at = 0; at < chars.size();) {
        const std::size_t length = gbkCharLength(chars, at);
        const std::string_view ch = chars.substr(at, length);
        at += length;
        if (length != 2 || !isKnownNameCharacter(ch) || avoided.contains(gbkCode(ch))) continue;
        if (seen.insert(gbkCode(ch)).second) set.push_back(judge.givenFacts(ch));
    }
    if (set.empty() && !(fixed && options.givenLength == 1)) return Error{"字库中没有可用的汉字，请换一些字"};

    std::vector<FinderChar> fixedOnly;
    if (fixed) fixedOnly.push_back(judge.givenFacts(options.fixedChar));
    const bool fixedFirst = fixed && options.fixedPosition == 0;
    const bool fixedSecond = fixed && options.fixedPosition == 1;
    search.first = fixedFirst ? fixedOnly : set;
    if (options.givenLength == 2) search.second = fixedSecond ? fixedOnly : set;
    for (const FinderChar& c : search.first) search.firstOk.push_back(charPasses(c, options, fixedFirst));
    for (const FinderChar& c : search.second) search.secondOk.push_back(charPasses(c, options, fixedSecond));
    search.scores = scoreTable(search.surname, options.givenLength, judge.sancai());
    if (options.favourable != 0 && options.fit != FitRule::Off)
        search.fitNeeded = options.fit == FitRule::All ? 2 : 1;

    unsigned threads = options.threads ? options.threads : std::max(1u, std::thread::hardware_concurrency());
    threads =
        static_cast<unsigned>(std::min<std::size_t>(threads, std::max<std::size_t>(1, search.first.size())));
    std::vector<WorkerResult> parts(threads);
    {
        std::vector<std::jthread> workers;
        for (unsigned t = 1; t < threads; ++t)
            workers.emplace_back([&, t] { parts[t] = searchRows(search, t, threads, progress); });
        parts[0] = searchRows(search, 0, threads, progress);
    }

    FinderResult result;
    result.setSize = set.size();
    std::vector<std::uint64_t> keys;
    for (WorkerResult& part : parts) {
        result.candidates += part.candidates;
        result.matches += part.matches;
        keys.insert(keys.end(), part.keys.begin(), part.keys.end());
    }
    result.cancelled = progress && progress->cancel.load();
    std::sort(keys.begin(), keys.end(), std::greater<>());
    if (keys.size() > options.top) keys.resize(options.top);
    const std::size_t columns = options.givenLength == 2 ? search.second.size() : 1;
    for (std::uint64_t key : keys) {
        const std::uint64_t ordinal = ordinalOf(key);
        const FinderChar& a = search.first[ordinal / columns];
        const FinderChar* b = options.givenLength == 2 ? &search.second[ordinal % columns] : nullptr;
        FoundName found;
        found.name = options.surname + charText(a) + (b ? charText(*b) : std::string());
        found.score = static_cast<int>(key >> (kOrdinalBits + 5));
        found.fit = (a.elementBit() | (b ? b->elementBit() : 0)) & options.favourable;
        found.commonCount = int(a.common) + int(b && b->common);
        result.names.push_back(std::move(found));
    }
    return result;
}

}  // namespace nwb

namespace nwb {

std::vector<NameExplanation> explainFound(const std::vector<FoundName>& names, const FinderOptions& options,
                                          NameJudge& judge, const OriginLookup& origin) {
    std::vector<NameExplanation> explained;
    explained.reserve(names.size());
    const int surnameLength = static_cast<int>(options.surname.size() / 2);
    for (const FoundName& found : names) {
        auto e = judge.explain(found.name, surnameLength, options.favourable);
        if (e) explained.push_back(std::move(e).value());
    }
    if (!origin) return explained;
    // One lookup for the whole table: the library is read once, not once a name.
    std::vector<std::string> pairs;
    std::vector<std::size_t> rows;
    for (std::size_t row = 0; row < explained.size(); ++row) {
        std::string given = explained[row].givenName();
        if (given.size() != 4) continue;
        pairs.push_back(std::move(given));
        rows.push_back(row);
    }
    if (pairs.empty()) return explained;
    std::vector<std::optional<PoemOrigin>> origins = origin(pairs);
    for (std::size_t k = 0; k < rows.size() && k < origins.size(); ++k)
        explained[rows[k]].origin = std::move(origins[k]);
    return explained;
}

}  // namespace nwb
