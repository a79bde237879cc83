// Favourable elements from the chart's counts.
#include "finder/birth_fit.h"

#include <algorithm>

namespace nwb {

ElementMask favourableElements(const BirthChart& chart) {
    if (chart.empty()) return 0;
    const int lowest = *std::min_element(chart.counts.begin(), chart.counts.end());
    ElementMask mask = 0;
    // counts follow 金 木 水 火 土, the order of kFiveElements; a count of 0 is a missing element,
    // and when none is missing the lowest count stands for the weakest.
    for (std::size_t i = 0; i < kFiveElements.size(); ++i) {
        if (chart.counts[i] == lowest) mask |= elementBit(kFiveElements[i]);
    }
    return mask;
}

ElementMask favourableElementsOfBirth(const BirthMoment& birth) {
    return favourableElements(chartOfMoment(birth.time));
}

int zodiacAnimalOfBirth(const BirthMoment& birth) {
    const std::optional<PillarCycles> pillars = ChineseCalendar().pillarCycles(birth.time);
    if (!pillars) return -1;
    return (*pillars)[0].branch().index();
}

}  // namespace nwb
