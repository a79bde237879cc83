// The exhaustive search: per-character facts gathered once, a score table by stroke counts, and the
// rows of the first given character shared out between threads, each keeping its own best names.
#include "finder/name_finder.h"

#include <algorithm>
#include <functional>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "knowledge/char_tables.h"
#include "knowledge/name_input.h"
#include "knowledge/text.h"

namespace nwb {
namespace {

constexpr int kStrokeLimit = 64;  // stroke counts of the tables stay far below this

// The ranking key of a name: higher is better. A name that sounds like a word of the list in the
// same tones comes after every other; then the score, a mild sound warning before none, the fit,
// the commonness, and the earlier place in the set, so equal names keep the set's order and every
// run ranks alike.
constexpr int kOrdinalBits = 36;
constexpr int kCommonShift = kOrdinalBits, kFitShift = kOrdinalBits + 2, kMildShift = kOrdinalBits + 5,
              kScoreShift = kOrdinalBits + 6, kStrongShift = kOrdinalBits + 13;
std::uint64_t rankKey(int score, SoundLevel sound, int fitCount, int common, std::uint64_t ordinal) {
    const std::uint64_t place = ((std::uint64_t{1} << kOrdinalBits) - 1) - ordinal;
    return (std::uint64_t(sound != SoundLevel::Strong) << kStrongShift) |
           (std::uint64_t(score) << kScoreShift) | (std::uint64_t(sound == SoundLevel::None) << kMildShift) |
           (std::uint64_t(fitCount) << kFitShift) | (std::uint64_t(common) << kCommonShift) | place;
}
std::uint64_t ordinalOf(std::uint64_t key) {
    return ((std::uint64_t{1} << kOrdinalBits) - 1) - (key & ((std::uint64_t{1} << kOrdinalBits) - 1));
}
int scoreOf(std::uint64_t key) { return static_cast<int>((key >> kScoreShift) & 0x7F); }

// For the varied head of the list: the best few names of every first character are kept aside, so
// a head with each character at most kVariedRepeats times can be drawn even when the overall best
// names all share one first character.
constexpr std::size_t kKeptPerRow = 12;
constexpr std::size_t kVariedHead = 30;
constexpr int kVariedRepeats = 3;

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
// user's own choice: "common characters only", the feel and the zodiac custom do not throw it out.
bool charPasses(const FinderChar& c, const FinderOptions& options, bool fixedByUser) {
    if (c.kangxi == 0 || c.kangxi >= kStrokeLimit) return false;
    if (fixedByUser) return true;
    return (!options.commonOnly || c.common) && feelSuits(c.feel, options.feel) &&
           !(options.avoidZodiacClash && c.zodiacClash);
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
                static_cast<std::uint8_t>(scoreFromStrokes(std::span<const int>(strokes, s + 1), s, sancai));
            continue;
        }
        for (int k2 = 0; k2 < kStrokeLimit; ++k2) {
            strokes[s + 1] = k2;
            table[k1 * kStrokeLimit + k2] =
                static_cast<std::uint8_t>(scoreFromStrokes(std::span<const int>(strokes, s + 2), s, sancai));
        }
    }
    return table;
}

struct WorkerResult {
    std::vector<std::uint64_t> keys;
    std::vector<std::uint64_t> rowKeys;  // the best kKeptPerRow of each row, for the varied head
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
    NameSyllables syllables;
    syllables.count = surnameCount + (two ? 2 : 1);
    for (int i = 0; i < surnameCount; ++i) {
        syllables.syllable[i] = search.surname[i].syllable;
        syllables.tone[i] = search.surname[i].tone;
    }
    TopKeys rowTop(options.vary ? kKeptPerRow : 0);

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
        syllables.syllable[surnameCount] = a.syllable;
        syllables.tone[surnameCount] = a.tone;
        if (b) {
            syllables.syllable[surnameCount + 1] = b->syllable;
            syllables.tone[surnameCount + 1] = b->tone;
        }
        SoundLevel sound = search.sounds->find(syllables).level;
        // A zodiac clash is a custom, not a fault: it ranks like a mild sound warning.
        if (sound == SoundLevel::None && (a.zodiacClash || (b && b->zodiacClash))) sound = SoundLevel::Mild;
        ++out.matches;
        const std::uint64_t key =
            rankKey(score, sound, fitCount, int(a.common) + int(b && b->common), ordinal);
        top.offer(key);
        rowTop.offer(key);
    };

    for (std::size_t row = offset; row < search.first.size(); row += stride) {
        if (progress && progress->cancel.load(std::memory_order_relaxed)) break;
        const std::uint64_t matchesBefore = out.matches;
        rowTop.keys().clear();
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
        out.rowKeys.insert(out.rowKeys.end(), rowTop.keys().begin(), rowTop.keys().end());
        out.candidates += columns;
        if (progress) {
            progress->candidates.fetch_add(columns, std::memory_order_relaxed);
            progress->matches.fetch_add(out.matches - matchesBefore, std::memory_order_relaxed);
        }
    }
    out.keys = std::move(top.keys());
    return out;
}

// The list with a varied head: the best names, drawn in rank order from the list and from every
// first character's best few, such that no character stands more than kVariedRepeats times as
// first or as second given character (a fixed position is exempt); then the rest in rank order, up
// to `top` names. The whole ranking is only reordered: a name the head pushes past `top` is still
// there for a longer list.
std::vector<std::uint64_t> variedOrder(std::vector<std::uint64_t> listed, std::vector<std::uint64_t> rowBest,
                                       std::size_t columns, bool fixedFirst, bool fixedSecond,
                                       std::size_t top) {
    std::vector<std::uint64_t> candidates = rowBest;
    candidates.insert(candidates.end(), listed.begin(), listed.end());
    std::sort(candidates.begin(), candidates.end(), std::greater<>());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    std::unordered_map<std::uint64_t, int> firstUses, secondUses;
    std::vector<std::uint64_t> head;
    const std::size_t headSize = std::min(kVariedHead, top);
    for (std::uint64_t key : candidates) {
        if (head.size() >= headSize) break;
        const std::uint64_t ordinal = ordinalOf(key);
        int& first = firstUses[ordinal / columns];
        int& second = secondUses[ordinal % columns];
        if ((!fixedFirst && first >= kVariedRepeats) || (!fixedSecond && second >= kVariedRepeats)) continue;
        ++first, ++second;
        head.push_back(key);
    }
    std::unordered_set<std::uint64_t> inHead(head.begin(), head.end());
    for (std::uint64_t key : listed) {
        if (head.size() >= top) break;
        if (!inHead.contains(key)) head.push_back(key);
    }
    return head;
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

    judge.setZodiacAnimal(options.zodiacAnimal);
    Search search;
    search.options = &options;
    search.sounds = &judge.sounds();
    search.surname = judge.surnameFacts(options.surname);
    // Known name characters are characters of the tables, so their slots mark them; a slot is
    // taken by an avoided character or by one already in the set.
    std::vector<bool> taken(charSlotCount());
    for (std::size_t pos = 0; pos < options.avoidChars.size();) {
        if (const int slot = charSlot(nextCodePoint(options.avoidChars, pos)); slot >= 0)
            taken[static_cast<std::size_t>(slot)] = true;
    }
    std::vector<FinderChar> set;
    for (std::string_view ch : splitChars(options.chars)) {
        if (!isKnownNameCharacter(ch)) continue;
        const int slot = charSlot(codePointOf(ch));
        if (slot < 0 || taken[static_cast<std::size_t>(slot)]) continue;
        taken[static_cast<std::size_t>(slot)] = true;
        set.push_back(judge.givenFacts(ch));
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
    std::vector<std::uint64_t> keys, rowKeys;
    for (WorkerResult& part : parts) {
        result.candidates += part.candidates;
        result.matches += part.matches;
        keys.insert(keys.end(), part.keys.begin(), part.keys.end());
        rowKeys.insert(rowKeys.end(), part.rowKeys.begin(), part.rowKeys.end());
    }
    result.cancelled = progress && progress->cancel.load();
    std::sort(keys.begin(), keys.end(), std::greater<>());
    if (keys.size() > options.top) keys.resize(options.top);
    const std::size_t columns = options.givenLength == 2 ? search.second.size() : 1;
    if (options.vary && options.givenLength == 2)
        keys =
            variedOrder(std::move(keys), std::move(rowKeys), columns, fixedFirst, fixedSecond, options.top);
    for (std::uint64_t key : keys) {
        const std::uint64_t ordinal = ordinalOf(key);
        const FinderChar& a = search.first[ordinal / columns];
        const FinderChar* b = options.givenLength == 2 ? &search.second[ordinal % columns] : nullptr;
        FoundName found;
        found.name = options.surname + a.text() + (b ? b->text() : std::string());
        found.score = scoreOf(key);
        found.fit = (a.elementBit() | (b ? b->elementBit() : 0)) & options.favourable;
        found.commonCount = int(a.common) + int(b && b->common);
        found.sound = !((key >> kStrongShift) & 1) ? SoundLevel::Strong
                      : !((key >> kMildShift) & 1) ? SoundLevel::Mild
                                                   : SoundLevel::None;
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
    const int surnameLength = static_cast<int>(charCount(options.surname));
    for (const FoundName& found : names) {
        // A found name is the options' surname and one or two given characters of the tables.
        if (auto name = FullName::fromText(found.name, surnameLength))
            explained.push_back(judge.explain(name.value(), options.favourable));
    }
    if (!origin) return explained;
    // One lookup for the whole table: the library is read once, not once a name.
    std::vector<std::string> pairs;
    std::vector<std::size_t> rows;
    for (std::size_t row = 0; row < explained.size(); ++row) {
        std::string given = explained[row].givenName();
        if (charCount(given) != 2) continue;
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
