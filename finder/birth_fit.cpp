// Favourable elements from the chart's counts.
#include "finder/birth_fit.h"

#include <algorithm>
#include <bit>

#include "birthchart/birth_moment.h"

namespace nwb {

int elementCount(ElementMask mask) { return std::popcount(static_cast<unsigned>(mask)); }

ElementMask favourableElements(const BirthChart& chart) {
    if (chart.pillars.empty()) return 0;
    const int lowest = *std::min_element(chart.counts.begin(), chart.counts.end());
    ElementMask mask = 0;
    // counts follow 金 木 水 火 土, the order of kFiveElements; a count of 0 is a missing element,
    // and when none is missing the lowest count stands for the weakest.
    for (std::size_t i = 0; i < kFiveElements.size(); ++i) {
        if (chart.counts[i] == lowest) mask |= elementBit(kFiveElements[i]);
    }
    return mask;
}

Result<ElementMask> favourableElementsOfBirth(std::string_view year, std::string_view month,
                                              std::string_view day, std::string_view hour,
                                              std::string_view minute) {
    const BirthMomentCheck check = checkBirthMoment(year, month, day, hour, minute);
    if (!check.ok()) return Error{check.message};
    return favourableElements(chartBirth(year, month, day, hour, minute));
}

int zodiacAnimalOfBirth(std::string_view year, std::string_view month, std::string_view day,
                        std::string_view hour, std::string_view minute) {
    if (!checkBirthMoment(year, month, day, hour, minute).ok()) return -1;
    const BirthChart chart = chartBirth(year, month, day, hour, minute);
    if (chart.pillars.empty()) return -1;
    return ChineseCalendar::zodiacAnimalOfYearPillar(chart.pillars.year).position - 1;
}

std::string elementsText(ElementMask mask, std::string_view separator) {
    std::string text;
    for (Element e : kFiveElements) {
        if (!(mask & elementBit(e))) continue;
        if (!text.empty()) text += separator;
        text += elementText(e);
    }
    return text;
}

}  // namespace nwb
