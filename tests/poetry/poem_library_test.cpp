// The poem library on a small fixture and on the committed file.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "knowledge/text.h"
#include "poetry/library_poem_source.h"
#include "poetry/poem_library.h"
#include "poetry/poem_search.h"
#include "tests/poetry/poetry_fixture.h"

namespace nwb {
namespace {

using test::TemporaryFolder;

class SmallLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(test::buildLibraryFromSql(m_folder.path() / "small.db", "small_library.sql"));
        auto opened = PoemLibrary::open(m_folder.path() / "small.db");
        ASSERT_TRUE(opened.ok()) << opened.error();
        m_library = std::move(opened).value();
    }

    // "title/poet: line" of each line, UTF-8, for readable comparisons.
    static std::vector<std::string> shown(const std::vector<PoemLine>& lines) {
        std::vector<std::string> out;
        for (const PoemLine& line : lines)
            out.push_back(line.poem->title + "/" + line.poem->poet + ": " + line.text);
        return out;
    }

    TemporaryFolder m_folder;
    std::unique_ptr<PoemLibrary> m_library;
};

TEST_F(SmallLibrary, BrowsesPoetsTitlesAndPoems) {
    EXPECT_EQ(m_library->poemCount(), 9u);
    EXPECT_EQ(m_library->poetCount(), 7u);
    const auto poets = m_library->poets(6);
    ASSERT_EQ(poets.size(), 3u);
    EXPECT_EQ(poets[1].number, 2);
    EXPECT_EQ(poets[1].name, "孟浩然");
    EXPECT_TRUE(m_library->poets(5).empty());
    EXPECT_TRUE(m_library->poets(0).empty());
    EXPECT_TRUE(m_library->poets(15).empty());

    EXPECT_EQ(m_library->titles(6, 2), (std::vector<std::string>{"春晓曲", "春晓"}));
    EXPECT_TRUE(m_library->titles(6, 9).empty());

    // By title alone: the first poem whose title contains it; with its poet: the exact title.
    EXPECT_EQ(m_library->poem("春晓")->title, "春晓曲");
    const auto exact = m_library->poem(6, 2, "春晓");
    ASSERT_TRUE(exact);
    EXPECT_EQ(exact->title, "春晓");
    EXPECT_EQ(exact->poet, "孟浩然");
    EXPECT_EQ(exact->collection, "唐诗");
    EXPECT_EQ(exact->content, "春眠不觉晓，处处闻啼鸟。<br>夜来风雨声，花落知多少。");
    EXPECT_EQ(m_library->poem(6, 2, "晓曲")->title, "春晓曲");
    EXPECT_FALSE(m_library->poem("秋思"));
    EXPECT_FALSE(m_library->poem(""));
    EXPECT_FALSE(m_library->poem(6, 1, "春晓"));
}

TEST_F(SmallLibrary, SearchFindsTitlesThenPoetsThenWords) {
    const auto hits = m_library->search(" 明月 ");
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].poem->title, "明月何皎皎");
    EXPECT_EQ(hits[0].field, SearchField::Title);
    EXPECT_EQ(hits[1].poem->title, "静夜思");
    EXPECT_EQ(hits[1].field, SearchField::Words);
    EXPECT_EQ(hits[1].line, "床前明月光，疑是地上霜。");
    EXPECT_EQ(hits[2].poem->title, "水调歌头");

    const auto byPoet = m_library->search("苏轼");
    ASSERT_EQ(byPoet.size(), 2u);
    EXPECT_EQ(byPoet[0].field, SearchField::Poet);

    EXPECT_EQ(m_library->search("明月", 1).size(), 1u);
    EXPECT_TRUE(m_library->search("  ").empty());
    // Two lines are never one match, and "<br>" is no text of a poem.
    EXPECT_TRUE(m_library->search("霜。举").empty());
    EXPECT_TRUE(m_library->search("<br>").empty());
    // The last bytes of 明 followed by 月 stand in the text, but are no whole characters.
    const std::string pair = "明月";
    EXPECT_TRUE(m_library->search(pair.substr(1)).empty());
    EXPECT_FALSE(m_library->poem(pair.substr(1)));
}

TEST_F(SmallLibrary, LinesWithPairPreferTheOldCollections) {
    EXPECT_EQ(shown(m_library->linesWithPair("明", "月")),
              (std::vector<std::string>{
                  "静夜思/李白: 床前明月光，疑是地上霜。", "静夜思/李白: 举头望明月，低头思故乡。",
                  "水调歌头/苏轼: 明月几时有？", "明月何皎皎/佚名: 明月何皎皎，照我罗床帏。"}));
    EXPECT_EQ(shown(m_library->linesWithPair("月", "出")),
              (std::vector<std::string>{"月出/诗经: 月出皎兮，佼人僚兮。",
                                        "鸟鸣涧/王维: 月出惊山鸟，时鸣春涧中。"}));
    EXPECT_EQ(m_library->linesWithPair("明", "月", 2).size(), 2u);
    EXPECT_TRUE(m_library->linesWithPair("月", "明").empty());
    EXPECT_TRUE(m_library->linesWithPair("明月", "光").empty());
    EXPECT_TRUE(m_library->linesWithPair("，", "疑").empty());
}

// Many pairs at once give what one lookup each would give first; a pair asked twice is answered
// twice; what is not two Chinese characters finds nothing.
TEST_F(SmallLibrary, FirstLinesWithPairsMatchOneLookupEach) {
    const std::vector<std::string> pairs = {"明月", "月出", "月明", "明月", "，疑", "明", "出皎", "山中", ""};
    const auto found = m_library->firstLinesWithPairs(pairs);
    ASSERT_EQ(found.size(), pairs.size());
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        const std::string& pair = pairs[k];
        const auto one = charCount(pair) == 2
                             ? m_library->linesWithPair(charAt(pair, 0), afterLeadingChars(pair, 1), 1)
                             : std::vector<PoemLine>{};
        ASSERT_EQ(found[k].has_value(), !one.empty()) << pair;
        if (found[k]) {
            EXPECT_EQ(shown({*found[k]}), shown(one));
        }
    }
    EXPECT_EQ(shown({*found[1]}), std::vector<std::string>{"月出/诗经: 月出皎兮，佼人僚兮。"});
    EXPECT_FALSE(found[2]);
}

TEST_F(SmallLibrary, LinesWithCharAtAPosition) {
    struct Case {
        const char* ch;
        LinePosition position;
        int length;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"明", LinePosition::First, 5, {"水调歌头/苏轼: 明月几时有", "明月何皎皎/佚名: 明月何皎皎"}},
        {"明", LinePosition::Middle, 5, {"静夜思/李白: 床前明月光"}},
        {"光", LinePosition::Last, 5, {"静夜思/李白: 床前明月光"}},
        {"中", LinePosition::Last, 7, {"题西林壁/苏轼: 只缘身在此山中"}},
        {"山", LinePosition::Middle, 7, {"题西林壁/苏轼: 不识庐山真面目"}},
        {"皎", LinePosition::Last, 5, {"明月何皎皎/佚名: 明月何皎皎"}},  // twice in the line: listed once
        {"明", LinePosition::First, 6, {}},
        {"明月", LinePosition::First, 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ch);
        EXPECT_EQ(shown(m_library->linesWithCharAt(c.ch, c.position, c.length)), c.expected);
    }
}

// The byte search of the library finds what string_view::find finds, at each start.
TEST(TextFinder, FindsWhatFindFinds) {
    const std::string_view haystack = "床前明月光，疑是地上霜。\n举头望明月，低头思故乡。明月a𫓧b";
    for (std::string_view text : {"", "a", "ab", "明", "明月", "明月光", "霜。\n举", "𫓧", "a𫓧b",
                                  "乡。明月a𫓧b", "月亮", "b", "x"}) {
        const TextFinder finder(text);
        for (std::size_t from = 0; from <= haystack.size() + 1; ++from)
            EXPECT_EQ(finder.findIn(haystack, from), haystack.find(text, from)) << text << " from " << from;
    }
}

TEST_F(SmallLibrary, SourceGivesNumbersAsText) {
    LibraryPoemSource source(*m_library);
    auto poets = source.poets(6);
    ASSERT_TRUE(poets.ok());
    ASSERT_EQ(poets.value().size(), 3u);
    EXPECT_EQ(poets.value()[2].number, "3");
    EXPECT_EQ(poets.value()[2].name, "王维");
    EXPECT_EQ(source.titles(6, "2").value().size(), 2u);
    EXPECT_TRUE(source.titles(6, "x").value().empty());
    EXPECT_EQ(source.poemText(6, "1", "静夜思").value(),
              "床前明月光，疑是地上霜。<br>举头望明月，低头思故乡。");
    EXPECT_EQ(source.poemText(6, "1", "春晓").value(), "");
}

TEST(PoemLibraryOpen, RefusesWhatIsNoLibrary) {
    TemporaryFolder folder;
    auto missing = PoemLibrary::open(folder.path() / "none.db");
    ASSERT_FALSE(missing.ok());
    EXPECT_NE(missing.error().find("none.db"), std::string::npos);

    std::ofstream(folder.path() / "text.db") << "not a database at all, just some words";
    EXPECT_FALSE(PoemLibrary::open(folder.path() / "text.db").ok());

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder.path() / "other.db").c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "CREATE TABLE other (x)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    auto other = PoemLibrary::open(folder.path() / "other.db");
    ASSERT_FALSE(other.ok());
    EXPECT_NE(other.error().find("not a poem library"), std::string::npos);

    // A poet table that is an endless query of its own is not run.
    ASSERT_EQ(sqlite3_open((folder.path() / "view.db").c_str(), &db), SQLITE_OK);
    sqlite3_exec(db,
                 "CREATE TABLE poem (id1, id2, title, content);"
                 "CREATE VIEW zuo AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) "
                 "SELECT 6 AS n_id, i AS z_id, 'x' AS zuo FROM n",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    auto view = PoemLibrary::open(folder.path() / "view.db");
    ASSERT_FALSE(view.ok());
    EXPECT_NE(view.error().find("no table zuo"), std::string::npos) << view.error();

    // Paths the system cannot even look at are refused with its reason, never thrown.
    std::filesystem::create_symlink("loopb", folder.path() / "loopa");
    std::filesystem::create_symlink("loopa", folder.path() / "loopb");
    for (const std::filesystem::path& file :
         {folder.path() / "loopa", folder.path() / std::string(300, 'x')}) {
        auto unreadable = PoemLibrary::open(file);
        ASSERT_FALSE(unreadable.ok()) << file;
        EXPECT_NE(unreadable.error().find("cannot open the poem library"), std::string::npos)
            << unreadable.error();
    }
}

// Characters outside GBK (䶮 three bytes, 𫓧 four) are single characters to every lookup, and a
// stored byte that breaks UTF-8 is read as U+FFFD.
TEST(PoemLibraryText, CharactersOutsideGbkAreWholeAndBrokenBytesAreReplaced) {
    TemporaryFolder folder;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder.path() / "wide.db").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(db,
                     "CREATE TABLE zuo (zuo, z_id, n_id); CREATE TABLE poem (id1, id2, title, content);"
                     "INSERT INTO zuo VALUES ('佚名', 1, 14);"
                     "INSERT INTO poem VALUES (14, 1, '飞䶮', '䶮舞九天高，𫓧开万里途。<br>山青水自流。');"
                     "INSERT INTO poem VALUES (14, 1, CAST(X'E6988E80' AS TEXT), '');",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
    auto opened = PoemLibrary::open(folder.path() / "wide.db");
    ASSERT_TRUE(opened.ok()) << opened.error();
    const PoemLibrary& library = *opened.value();

    const std::string sentence = "䶮舞九天高，𫓧开万里途。";
    const auto texts = [](const std::vector<PoemLine>& lines) {
        std::vector<std::string> out;
        for (const PoemLine& line : lines) out.push_back(line.text);
        return out;
    };
    EXPECT_EQ(texts(library.linesWithCharAt("䶮", LinePosition::First, 5)),
              std::vector<std::string>{"䶮舞九天高"});
    EXPECT_EQ(texts(library.linesWithCharAt("𫓧", LinePosition::First, 5)),
              std::vector<std::string>{"𫓧开万里途"});
    EXPECT_EQ(texts(library.linesWithCharAt("途", LinePosition::Last, 5)),
              std::vector<std::string>{"𫓧开万里途"});
    EXPECT_EQ(texts(library.linesWithPair("高", "𫓧")), std::vector<std::string>{});  // "，" stands between
    EXPECT_EQ(texts(library.linesWithPair("𫓧", "开")), std::vector<std::string>{sentence});
    const auto pairs = library.firstLinesWithPairs({"䶮舞", "𫓧开", "舞䶮"});
    ASSERT_TRUE(pairs[0] && pairs[1]);
    EXPECT_EQ(pairs[0]->text, sentence);
    EXPECT_EQ(pairs[1]->text, sentence);
    EXPECT_FALSE(pairs[2]);
    const auto hits = library.search("𫓧开");
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].line, sentence);

    EXPECT_EQ(library.titles(14, 1), (std::vector<std::string>{"飞䶮", "明\uFFFD"}));
}

// The committed library: what the generator promises of it.
TEST(CommittedLibrary, HoldsTheCuratedSelection) {
    auto opened = PoemLibrary::open(test::committedLibrary());
    ASSERT_TRUE(opened.ok()) << opened.error();
    const PoemLibrary& library = *opened.value();
    EXPECT_GT(library.poemCount(), 10000u);
    for (int dynasty : {1, 2, 6, 7, 8, 11, 12}) EXPECT_FALSE(library.poets(dynasty).empty()) << dynasty;

    std::size_t poems = 0;
    for (int dynasty = kFirstDynasty; dynasty <= kLastDynasty; ++dynasty) {
        int expectedNumber = 1;
        for (const Poet& poet : library.poets(dynasty)) {
            EXPECT_EQ(poet.number, expectedNumber++);  // numbered from 1 within the dynasty
            const auto titles = library.titles(dynasty, poet.number);
            EXPECT_FALSE(titles.empty()) << poet.name;
            // Every title names one poem of its poet; no text has "?" in place of a character.
            for (const std::string& title : titles) {
                const auto poem = library.poem(dynasty, poet.number, title);
                ASSERT_TRUE(poem);
                EXPECT_EQ(poem->title, title);
                EXPECT_EQ(poem->content.find('?'), std::string::npos) << title;
            }
            poems += titles.size();
        }
    }
    EXPECT_EQ(poems, library.poemCount());

    const auto quiet = library.poem("静夜思");
    ASSERT_TRUE(quiet);
    EXPECT_EQ(quiet->poet, "李白");
    const auto pair = library.linesWithPair("窈", "窕", 1);
    ASSERT_EQ(pair.size(), 1u);
    EXPECT_EQ(pair[0].poem->collection, "诗经");
    EXPECT_EQ(pair[0].text, "窈窕淑女，君子好逑。");
    EXPECT_EQ(library.linesWithCharAt("春", LinePosition::First, 7, 20).size(), 20u);
    // The one-pass lookup of many pairs agrees with the lookup of each.
    const std::vector<std::string> pairs = {"窈窕", "明月", "思远", "子衿", "清扬", "婉兮", "彩灵", "梓萱"};
    const auto many = library.firstLinesWithPairs(pairs);
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        const auto one = library.linesWithPair(charAt(pairs[k], 0), afterLeadingChars(pairs[k], 1), 1);
        ASSERT_EQ(many[k].has_value(), !one.empty()) << pairs[k];
        if (many[k]) {
            EXPECT_EQ(many[k]->text + many[k]->poem->title, one[0].text + one[0].poem->title);
        }
    }
}

}  // namespace
}  // namespace nwb
