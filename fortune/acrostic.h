// The built-in acrostic poem: for each character the user gives, one line of a poem in the
// program's poem library that carries it at the head, in the middle or at the tail.
//
// Threads: acrosticPoem may be called from any thread at once, as far as the line source allows
// it; a PoemLineSource says from which threads it may be asked.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "knowledge/result.h"

namespace nwb {

enum class HidePosition { Head, Middle, Tail };  // 藏头, 藏中, 藏尾

// Lines of classical poems, as the poem library answers them.
class PoemLineSource {
public:
    virtual ~PoemLineSource() = default;
    // Up to `limit` lines of `length` characters (5 or 7, punctuation not counted) whose first,
    // middle (the 3rd of 5, the 4th of 7) or last character is `character`.
    virtual std::vector<std::string> linesWith(std::string_view character, HidePosition position, int length,
                                               std::size_t limit) const = 0;
};

struct AcrosticPoem {
    std::vector<std::string> lines;  // one per input character, in order
    std::string hint;                // 已完成（本机推算）, or which characters found no line
};

// The poem for the Chinese characters of `characters` (anything else is skipped). Fails when no
// poem library is installed (`library` null), when there is no Chinese character, or when
// `length` is not 5 or 7. A character without a line gets a line saying so, and the hint names it.
Result<AcrosticPoem> acrosticPoem(std::string_view characters, int length, HidePosition position,
                                  const PoemLineSource* library);

}  // namespace nwb
