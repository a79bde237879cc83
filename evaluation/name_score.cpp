// Scoring a full name through the stroke engine.
#include "evaluation/name_score.h"

#include "evaluation/stroke_score.h"

namespace nwb {

int scoreNameValue(const FullName& name, const SancaiTable& sancai) {
    return scoreFromStrokes(name.strokes(), name.surnameLength(), sancai);
}

int scoreNameValue(std::string_view name, int surnameLength, const SancaiTable& sancai) {
    // Read as FullName::fromText reads it, without building the name. No strokes at all is the
    // engine's unsupported shape.
    const std::optional<FullName::Shape> shape = FullName::shapeOf(name, surnameLength);
    if (!shape) return scoreFromStrokes({}, 0, sancai);
    return scoreFromStrokes(
        std::span<const int>(shape->strokes.data(), static_cast<std::size_t>(shape->length)),
        shape->surnameLength, sancai);
}

int scoreNameValue(std::string_view name, const SancaiTable& sancai) {
    return scoreNameValue(name, 0, sancai);
}

std::string scoreName(std::string_view name, const SancaiTable& sancai) {
    return std::to_string(scoreNameValue(name, sancai));
}

std::string scoreName(std::string_view name, int surnameLength, const SancaiTable& sancai) {
    return std::to_string(scoreNameValue(name, surnameLength, sancai));
}

}  // namespace nwb
