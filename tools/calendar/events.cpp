// First guesses for the term solver.
#include "events.h"

#include "time_scales.h"

namespace caltool {

double solarTermGuess(int year, int n) {
    // Days since the March equinox at the mean rate, counted from about 20 March.
    const double degreesAfterEquinox = std::fmod(315.0 + 15.0 * (n - 1), 360.0);
    double dayOfYear = 79.5 + degreesAfterEquinox / 0.9856;
    if (dayOfYear > 365.0) dayOfYear -= 365.25;
    return ttJdOf(year, 1, 1, 0.0) + dayOfYear;
}

}  // namespace caltool
