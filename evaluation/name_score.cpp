// Scoring a name text through the stroke engine.
#include "evaluation/name_score.h"

#include <array>

#include "evaluation/five_grids.h"
#include "evaluation/stroke_score.h"
#include "knowledge/name_reading.h"

namespace nwb {

int scoreNameValue(std::string_view name, int surnameLength, const SancaiTable& sancai) {
    std::array<int, 4> strokes{};
    const std::size_t count = nameStrokes(name, strokes);
    const std::span<const int> counts(strokes.data(), count);
    // A surname that does not fit the name's length gives way to the name's shape (gridNumbers).
    if (count > 0 && !gridNumbersOf(counts, surnameLength).valid) surnameLength = nwb::surnameLength(name);
    return scoreFromStrokes(counts, surnameLength, sancai);
}

int scoreNameValue(std::string_view name, const SancaiTable& sancai) {
    return scoreNameValue(name, surnameLength(name), sancai);
}

std::string scoreName(std::string_view name, const SancaiTable& sancai) {
    return std::to_string(scoreNameValue(name, sancai));
}

std::string scoreName(std::string_view name, int surnameLength, const SancaiTable& sancai) {
    return std::to_string(scoreNameValue(name, surnameLength, sancai));
}

}  // namespace nwb
