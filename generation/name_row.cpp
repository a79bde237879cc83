// Building one NameRow.
#include "generation/name_row.h"

#include "evaluation/five_grids.h"
#include "evaluation/name_score.h"
#include "knowledge/char_tables.h"
#include "knowledge/name_reading.h"

namespace nwb {

std::array<std::string, 8> nameRowOf(std::string_view name, int number, const SancaiTable& sancai) {
    const FiveGrids g = fiveGrids(name);
    return {std::to_string(number),
            std::string(name),
            fullNameMarkedPinyin(name),
            charElementsLine(name),
            simplifiedStrokesLine(name),
            kangxiStrokesLine(name),
            g.heaven + "," + g.person + "," + g.earth + "," + g.total + "," + g.outer,
            std::to_string(scoreNameValue(name, sancai))};
}

}  // namespace nwb
