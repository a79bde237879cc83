// Five grids from Kangxi stroke counts, through the scoring engine's grid rules.
#include "evaluation/five_grids.h"

#include <cstdlib>

#include "evaluation/stroke_score.h"
#include "knowledge/char_tables.h"
#include "knowledge/name_reading.h"
#include "knowledge/text.h"

namespace nwb {
namespace {

std::string digitText(const std::string& grid) {
    double number = std::strtod(grid.c_str(), nullptr);
    if (number < 11 - 1e-7) return grid;
    return std::to_string(gridDigit(static_cast<int>(number + 1e-7)));
}

FiveGrids textsOf(const GridNumbers& g) {
    if (!g.valid) return {};
    return {std::to_string(g.heaven), std::to_string(g.earth), std::to_string(g.outer),
            std::to_string(g.total), std::to_string(g.person)};
}

}  // namespace

std::size_t nameStrokes(std::string_view name, std::array<int, 4>& out) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < name.size();) {
        const char32_t codePoint = nextCodePoint(name, pos);
        // Letters, digits, blanks and broken bytes are no characters of a name.
        if (count == out.size() || codePoint < 0x80 || codePoint == kReplacementChar) return 0;
        out[count++] = kangxiStrokesOf(codePoint);
    }
    return count >= 2 ? count : 0;
}

GridNumbers gridNumbers(std::string_view name, int surnameLength) {
    std::array<int, 4> strokes{};
    const std::size_t count = nameStrokes(name, strokes);
    if (count == 0) return {};
    const std::span<const int> counts(strokes.data(), count);
    // A surname that leaves no given name of one or two characters does not fit this name (王 with
    // 王傲玉兰): the name is read by its shape instead, as the readings are.
    const GridNumbers split = gridNumbersOf(counts, surnameLength);
    return split.valid ? split : gridNumbersOf(counts, nwb::surnameLength(name));
}

GridNumbers gridNumbers(std::string_view name) { return gridNumbers(name, surnameLength(name)); }

FiveGrids fiveGrids(std::string_view name) { return textsOf(gridNumbers(name)); }

FiveGrids fiveGrids(std::string_view name, int surnameLength) {
    return textsOf(gridNumbers(name, surnameLength));
}

int gridDigit(int gridNumber) {
    if (gridNumber < 11) return gridNumber;
    int last = gridNumber % 10;
    return last == 0 ? 10 : last;
}

std::array<std::string, 5> gridDigits(const FiveGrids& grids) {
    return {digitText(grids.heaven), digitText(grids.person), digitText(grids.earth), digitText(grids.total),
            digitText(grids.outer)};
}

}  // namespace nwb
