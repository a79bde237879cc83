// Builds the GBK name tables from the UTF-8 ones.
#include "birthchart/gbk_names.h"

#include "birthchart/nayin.h"
#include "birthchart/sixty_cycle.h"
#include "birthchart/zodiac.h"
#include "knowledge/gbk_text.h"

namespace nwb {

const GbkNames& gbkNames() {
    // The lambda runs once, on the first call; the static's initialization is thread-safe, and
    // every later call returns the same table.
    static const GbkNames names = [] {
        GbkNames n;
        for (int i = 0; i < 60; ++i) {
            const SixtyCycle cycle = SixtyCycle::fromIndex(i);
            // Both strings come from the same SixtyCycle, so the pillars and nayin arrays share
            // its index.
            n.pillars[i] = utf8ToGbkLossy(cycle.name());
            n.nayin[i] = utf8ToGbkLossy(nayinName(cycle));
        }
        for (int i = 0; i < 12; ++i) n.animals[i] = utf8ToGbkLossy(kZodiacAnimals[i]);
        return n;
    }();
    return names;
}

}  // namespace nwb
