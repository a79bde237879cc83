// Five grids from Kangxi stroke counts, through the scoring engine's grid rules.
#include "evaluation/five_grids.h"

#include <optional>

#include "evaluation/stroke_score.h"
#include "knowledge/number_text.h"

namespace nwb {
namespace {

std::string digitText(const std::string& grid) {
    const std::optional<int> number = readWholeNumber<int>(grid);
    if (!number || *number < 11) return grid;
    return std::to_string(gridDigit(*number));
}

FiveGrids textsOf(const GridNumbers& g) {
    if (!g.valid) return {};
    return {std::to_string(g.heaven), std::to_string(g.earth), std::to_string(g.outer),
            std::to_string(g.total), std::to_string(g.person)};
}

}  // namespace

GridNumbers gridNumbers(const FullName& name) { return gridNumbersOf(name.strokes(), name.surnameLength()); }

GridNumbers gridNumbers(std::string_view name, int surnameLength) {
    const Result<FullName> fullName = FullName::fromText(name, surnameLength);
    return fullName ? gridNumbers(fullName.value()) : GridNumbers{};
}

FiveGrids fiveGrids(const FullName& name) { return textsOf(gridNumbers(name)); }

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
