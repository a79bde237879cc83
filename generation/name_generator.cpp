// One generator tick.
#include "generation/name_generator.h"

#include "evaluation/name_score.h"
#include "generation/character_draw.h"
#include "knowledge/text.h"

namespace nwb {
namespace {

constexpr double kTolerance = 1e-7;

void applyFixedCharacter(std::string& name, const FixedCharacter& fixed) {
    const int position = fixed.position >= 2 && fixed.position <= 4 ? fixed.position : 3;
    const std::size_t start = leadingChars(name, static_cast<std::size_t>(position - 1)).size();
    name.replace(start, start < name.size() ? charLengthAt(name, start) : 0, fixed.text);
}

}  // namespace

std::string GeneratedEntry::text() const { return name + scoreTag(score); }

bool passesThreshold(int score, double minScore) { return minScore - score <= kTolerance; }

void distributeForRestrictions(const GeneratorOptions& options, const CharacterPools& pools,
                               ElementPools& elementPools) {
    if (options.firstElement || options.secondElement)
        distributeByElement(pools.of(options.gender), elementPools);
}

NameGenerator::NameGenerator(const CharacterPools& pools, const SancaiTable& sancai,
                             ElementPools& elementPools, SeenNames& seenNames, RandomSource& random)
    : m_pools(pools),
      m_sancai(sancai),
      m_elementPools(elementPools),
      m_seenNames(seenNames),
      m_random(random) {}

std::optional<GeneratedEntry> NameGenerator::candidate(const GeneratorOptions& options,
                                                       RandomSource& random) const {
    const std::string& pool = m_pools.of(options.gender);
    GeneratedEntry entry;
    entry.name = options.surname;
    if (options.length == NameLength::Two) {
        entry.name += drawCharacter(pool, random);
    } else {
        entry.name +=
            pickGivenPair(pool, options.firstElement, options.secondElement, m_elementPools, random);
        if (options.fixedCharacter) applyFixedCharacter(entry.name, *options.fixedCharacter);
    }
    // The surname as given splits the name (上官 + 昂), not the name's shape; without one (or when
    // a fixed text leaves no fitting split) the shape decides.
    entry.score = scoreNameValue(entry.name, static_cast<int>(charCount(options.surname)), m_sancai);
    if (options.minScore && !passesThreshold(entry.score, *options.minScore)) return std::nullopt;
    return entry;
}

std::optional<GeneratedEntry> NameGenerator::tick(const GeneratorOptions& options) {
    auto entry = candidate(options, m_random);
    // Only a candidate that passed the threshold is recorded: one dropped under a high threshold
    // can still be listed once the user lowers it.
    if (!entry || (options.length == NameLength::Three && !m_seenNames.add(entry->name))) return std::nullopt;
    return entry;
}

bool NameGenerator::probe(const GeneratorOptions& options, RandomSource& random) const {
    auto entry = candidate(options, random);
    return entry && (options.length == NameLength::Two || !m_seenNames.contains(entry->name));
}

}  // namespace nwb
