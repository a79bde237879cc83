// Five grids from Kangxi stroke counts.
#include "evaluation/five_grids.h"

#include <cstdlib>

#include "knowledge/char_tables.h"
#include "knowledge/gbk_text.h"

namespace nwb {
namespace {

int strokesAt(std::string_view name, std::size_t characterIndex) {
    return kangxiStrokesByCode(gbkCode(name.substr(characterIndex * 2, 2)));
}

std::string digitText(const std::string& grid) {
    double number = std::strtod(grid.c_str(), nullptr);
    if (number < 11 - 1e-7) return grid;
    return std::to_string(gridDigit(static_cast<int>(number + 1e-7)));
}

}  // namespace

GridNumbers gridNumbers(std::string_view name) {
    GridNumbers g;
    switch (name.size()) {
        case 4: {
            int s = strokesAt(name, 0), given = strokesAt(name, 1);
            g = {true, s + 1, given + 1, 2, s + given, s + given};
            break;
        }
        case 6: {
            int s = strokesAt(name, 0), g1 = strokesAt(name, 1), g2 = strokesAt(name, 2);
            g = {true, s + 1, g1 + g2, g2 + 1, s + g1 + g2, s + g1};
            break;
        }
        case 8: {
            int c1 = strokesAt(name, 0), c2 = strokesAt(name, 1), c3 = strokesAt(name, 2),
                c4 = strokesAt(name, 3);
            g = {true, c1 + c2, c3 + c4, c1 + c4, c1 + c2 + c3 + c4, c2 + c3};
            break;
        }
        default:
            break;
    }
    return g;
}

FiveGrids fiveGrids(std::string_view name) {
    GridNumbers g = gridNumbers(name);
    if (!g.valid) return {};
    return {std::to_string(g.heaven), std::to_string(g.earth), std::to_string(g.outer),
            std::to_string(g.total), std::to_string(g.person)};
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
