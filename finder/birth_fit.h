// Which elements a baby's chart wants, and the baby's zodiac animal, for the finder's filters.
// Pure functions; safe from any thread.
#pragma once

#include "birthchart/birth_chart.h"
#include "birthchart/birth_moment.h"
#include "knowledge/element.h"

namespace nwb {

// The chart's favourable elements: the missing ones, as the report states them; when none is
// missing, the element(s) with the lowest count. 0 for a chart without pillars.
ElementMask favourableElements(const BirthChart& chart);

// The same for a birth moment.
ElementMask favourableElementsOfBirth(const BirthMoment& birth);

// The baby's zodiac animal: the branch of the year pillar (a birth before 立春 has the year
// before's animal), 0 鼠 … 11 猪; -1 for a moment the calendar does not chart.
int zodiacAnimalOfBirth(const BirthMoment& birth);

}  // namespace nwb
