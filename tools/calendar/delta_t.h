// ΔT, the difference between Terrestrial Time and Universal Time, for the calendar generator.
#pragma once

namespace caltool {

// Returns ΔT = TT − UT1 in seconds for a decimal year (2012.1 is early February 2012).
// Linear between the rows of the table in delta_t.cpp; held at the first or last row outside it.
double deltaT(double decimalYear);

}  // namespace caltool
