// Acrostic poems from the poem library the program ships.
#include <gtest/gtest.h>

#include "fortune/poem_library_lines.h"
#include "knowledge/text.h"

namespace nwb {
namespace {

TEST(PoemLibraryLines, EachCharacterGetsALineWithItInThePlaceAsked) {
    auto library = PoemLibrary::open(NWB_POEM_LIBRARY_FILE);
    ASSERT_TRUE(library) << library.error();
    const PoemLibraryLines lines(*library.value());
    struct Case {
        HidePosition position;
        int length;
        std::size_t charIndex;  // where the hidden character stands in the line
    };
    for (const Case& c : {Case{HidePosition::Head, 7, 0}, Case{HidePosition::Middle, 5, 2},
                          Case{HidePosition::Tail, 5, 4}, Case{HidePosition::Middle, 7, 3}}) {
        const auto poem = acrosticPoem("平安喜乐", c.length, c.position, &lines);
        ASSERT_TRUE(poem) << poem.error();
        ASSERT_EQ(poem.value().lines.size(), 4u);
        const std::vector<std::string> hidden = {"平", "安", "喜", "乐"};
        for (std::size_t i = 0; i < 4; ++i) {
            const std::string line = std::string(poem.value().lines[i]);
            SCOPED_TRACE(line);
            if (line.find("没有合适") != std::string::npos) continue;  // the library has no such line
            // Three UTF-8 bytes per character; the poet and title follow in brackets.
            EXPECT_EQ(line.substr(c.charIndex * 3, 3), hidden[i]);
            EXPECT_EQ(line.substr(c.length * 3, 3), "（");
            EXPECT_NE(line.find("《"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace nwb
