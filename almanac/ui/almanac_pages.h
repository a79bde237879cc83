// The almanac's sub-pages of the fun-tools page: the auspicious days of a year (starting on 2012),
// the festival list, the zodiac fortunes of 2012 and the zodiac-year table. Window thread only.
#pragma once

class QWidget;

namespace nwb::almanac_ui {

// Lays out each page's widgets in the empty page given to it.
void buildAuspiciousDaysPage(QWidget& page);
void buildFestivalPage(QWidget& page);
void buildZodiacFortunePage(QWidget& page);
void buildZodiacYearPage(QWidget& page);

// The auspicious-days page shows `year`, kept within the years the almanac covers.
void showAlmanacYear(QWidget& auspiciousDaysPage, int year);

}  // namespace nwb::almanac_ui
