// The built-in reference pages of the fun tools, shown where the content site's pages would be:
// the character dictionary by pinyin and by strokes, the surname readings and the hundred family
// surnames. Pages are static HTML (UTF-8) made from the program's own tables; they hold no
// script and no outside link.
//
// Threads: pure functions over the program's tables; safe from any thread at once.
#pragma once

#include <string>
#include <vector>

namespace nwb {

enum class ReferencePage { ByPinyin, ByStrokes, SurnameReadings, HundredSurnames };

// The page; the dictionaries cover the GB2312 Chinese characters. Takes a moment for the
// dictionaries (thousands of characters), so callers build it once. Safe from any thread.
std::string referencePageHtml(ReferencePage page);

// The hundred family surnames in their traditional order, one or two characters each.
const std::vector<std::string>& hundredSurnames();

}  // namespace nwb
