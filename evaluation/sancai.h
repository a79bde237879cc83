// The three-talent (三才) table: the SC rows held in memory, one per ordered triple of elements.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "knowledge/char_record.h"
#include "knowledge/local_database.h"

namespace nwb {

// An SC row as the report shows it; the explanation's "<BR>" and "<br />" are CR LF.
struct SancaiEntry {
    std::string lead;
    std::string verdict;  // 吉, 平, 凶, or "" when there is no row
    std::string explanation;
};

enum class SancaiVerdict { None, Good, Fair, Bad };  // no row, 吉, 平, 凶

// Read-only after construction, so it is safe to share between threads.
class SancaiTable final {
public:
    SancaiTable() = default;  // empty: every lookup finds nothing
    // Rows whose title is not three element characters can never be looked up and are skipped; the
    // first row of a title wins.
    explicit SancaiTable(const std::vector<SancaiRow>& rows);

    // The entry for three element characters (heaven, person, earth talent); empty fields when
    // there is no row.
    SancaiEntry lookup(std::string_view heaven, std::string_view person, std::string_view earth) const;

    // The verdict for three elements, for the scoring hot path.
    SancaiVerdict verdictOf(Element heaven, Element person, Element earth) const {
        if (heaven == Element::None || person == Element::None || earth == Element::None)
            return SancaiVerdict::None;
        return m_verdicts[slot(heaven, person, earth)];
    }

private:
    static int slot(Element heaven, Element person, Element earth) {
        return (static_cast<int>(heaven) - 1) * 25 + (static_cast<int>(person) - 1) * 5 +
               static_cast<int>(earth) - 1;
    }

    std::array<SancaiVerdict, 125> m_verdicts{};
    std::array<SancaiEntry, 125> m_entries{};
    std::array<bool, 125> m_present{};
};

}  // namespace nwb
