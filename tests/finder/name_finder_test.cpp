// The exhaustive finder: counts, filters against a name-by-name check, ranking and ties, threads,
// a two-character surname and the CSV export.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <tuple>

#include "evaluation/name_score.h"
#include "finder/finder_data.h"
#include "finder/finder_export.h"
#include "finder/name_finder.h"
#include "knowledge/text.h"
#include "tests/finder/finder_test_support.h"

namespace nwb {
namespace {

// Common and rare characters of every element, characters of the fixture words and of the
// warnings, and one outside GBK (䶮).
const std::string kSet = "明华鑫淼森炎坤海通统范杜子腾望阳爨月宝䶮";
const std::vector<std::string_view> kSetChars = splitChars(kSet);

class NameFinderTest : public ::testing::Test {
protected:
    SancaiTable sancai = test::seedSancai();
    NameJudge judge{sancai, CommonChars::firstLevel(), test::fixtureWords()};

    FinderOptions options(int given = 2) {
        FinderOptions o;
        o.surname = "王";
        o.givenLength = given;
        o.chars = kSet;
        o.top = 100000;
        return o;
    }
};

TEST_F(NameFinderTest, EveryPairingIsConsidered) {
    const std::uint64_t n = kSetChars.size();
    auto two = findNames(options(2), judge);
    ASSERT_TRUE(two);
    EXPECT_EQ(two.value().candidates, n * n);
    EXPECT_EQ(two.value().matches, n * n);
    EXPECT_EQ(two.value().names.size(), n * n);
    auto one = findNames(options(1), judge);
    ASSERT_TRUE(one);
    EXPECT_EQ(one.value().candidates, n);
    // A character given twice counts once; an avoided one is left out of the set.
    FinderOptions o = options(2);
    o.chars = kSet + "明明";
    o.avoidChars = "华";
    EXPECT_EQ(findNames(o, judge).value().candidates, (n - 1) * (n - 1));
}

// Every filter, checked against each name of the set judged on its own.
TEST_F(NameFinderTest, FiltersKeepExactlyTheNamesThatPass) {
    const ElementMask metalWater = elementBit(Element::Metal) | elementBit(Element::Water);
    struct Variant {
        const char* what;
        void (*apply)(FinderOptions&);
    };
    const Variant variants[] = {
        {"min score", [](FinderOptions& o) { o.minScore = 80; }},
        {"fit any", [](FinderOptions& o) { o.fit = FitRule::AtLeastOne; }},
        {"fit all", [](FinderOptions& o) { o.fit = FitRule::All; }},
        {"common only", [](FinderOptions& o) { o.commonOnly = true; }},
        {"no warnings", [](FinderOptions& o) { o.noWarnings = true; }},
        {"fixed second", [](FinderOptions& o) { o.fixedChar = "宝", o.fixedPosition = 1; }},
        {"avoid", [](FinderOptions& o) { o.avoidChars = "鑫海"; }},
        {"rare fixed first, common only",
         [](FinderOptions& o) { o.fixedChar = "淼", o.fixedPosition = 0, o.commonOnly = true; }},
        {"all at once",
         [](FinderOptions& o) {
             o.minScore = 70, o.fit = FitRule::AtLeastOne, o.commonOnly = true, o.noWarnings = true;
         }},
    };
    for (const Variant& v : variants) {
        FinderOptions o = options(2);
        o.favourable = metalWater;
        v.apply(o);
        auto found = findNames(o, judge);
        ASSERT_TRUE(found) << v.what;
        std::vector<std::string> expected;
        for (const std::string_view a : kSetChars) {
            for (const std::string_view b : kSetChars) {
                const std::string first(a), second(b);
                if (o.fixedChar.size() && (o.fixedPosition == 0 ? first : second) != o.fixedChar) continue;
                if (o.avoidChars.find(first) != std::string::npos ||
                    o.avoidChars.find(second) != std::string::npos)
                    continue;
                auto e = judge.explain(o.surname + first + second, 1, o.favourable);
                if (!e) continue;  // a character the tables do not know
                const NameExplanation& x = e.value();
                if (x.score() < o.minScore) continue;
                if (o.fit == FitRule::AtLeastOne && x.fit == 0) continue;
                if (o.fit == FitRule::All && x.fit != o.favourable) continue;
                // A fixed character is the user's choice, common or not.
                const int fixedRare =
                    o.fixedChar.size() && !CommonChars::firstLevel().contains(codePointOf(o.fixedChar));
                if (o.commonOnly && x.commonCount + fixedRare < 2) continue;
                const bool warned = std::any_of(x.warnings.begin(), x.warnings.end(),
                                                [](const NameWarning& w) { return !w.note; });
                if (o.noWarnings && warned) continue;
                expected.push_back(x.name);
            }
        }
        std::vector<std::string> names;
        for (const FoundName& f : found.value().names) names.push_back(f.name);
        std::sort(names.begin(), names.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names, expected) << v.what;
        EXPECT_EQ(found.value().matches, expected.size()) << v.what;
    }
}

TEST_F(NameFinderTest, RanksByScoreFitCommonnessThenSetOrderWhateverTheThreads) {
    FinderOptions o = options(2);
    o.favourable = elementBit(Element::Metal) | elementBit(Element::Water);
    o.threads = 1;
    o.vary = false;
    const auto single = findNames(o, judge).value().names;
    auto key = [](const FoundName& f) {
        return std::make_tuple(f.sound != SoundLevel::Strong, f.score, f.sound == SoundLevel::None,
                               elementCount(f.fit), f.commonCount);
    };
    for (std::size_t i = 1; i < single.size(); ++i) ASSERT_GE(key(single[i - 1]), key(single[i])) << i;
    // Ties keep the set's order: among equal keys the first given character comes earlier in the set.
    std::map<std::string, std::size_t> place;
    for (std::size_t a = 0; a < kSetChars.size(); ++a) place.emplace(kSetChars[a], a);
    for (std::size_t i = 1; i < single.size(); ++i) {
        if (key(single[i - 1]) != key(single[i])) continue;
        auto order = [&](const FoundName& f) {
            return std::make_pair(place.at(std::string(charAt(f.name, 1))),
                                  place.at(std::string(charAt(f.name, 2))));
        };
        ASSERT_LT(order(single[i - 1]), order(single[i])) << i;
    }
    for (unsigned threads : {2u, 3u}) {
        o.threads = threads;
        const auto several = findNames(o, judge).value().names;
        ASSERT_EQ(several.size(), single.size());
        for (std::size_t i = 0; i < single.size(); ++i) EXPECT_EQ(several[i].name, single[i].name);
    }
    // Keeping the top K gives the first K of the full ranking (in strict order).
    o.top = 7;
    const auto top = findNames(o, judge).value().names;
    ASSERT_EQ(top.size(), 7u);
    for (std::size_t i = 0; i < top.size(); ++i) EXPECT_EQ(top[i].name, single[i].name);
}

// By default the head of the list is varied: in the first 30 no character stands more than three
// times as first or as second given character, and no name of the strict ranking is lost.
TEST_F(NameFinderTest, VariedHeadRepeatsNoCharacterMoreThanThreeTimes) {
    FinderOptions o = options(2);
    o.chars = defaultFinderChars(Gender::Female);
    o.top = 100000;
    o.vary = false;
    const auto strict = findNames(o, judge).value().names;
    o.top = 200;
    o.vary = true;
    const auto varied = findNames(o, judge).value().names;
    ASSERT_EQ(varied.size(), 200u);
    auto headUses = [](const std::vector<FoundName>& names, std::size_t at) {
        std::map<std::string, int> uses;
        for (std::size_t i = 0; i < 30 && i < names.size(); ++i)
            ++uses[std::string(charAt(names[i].name, at))];
        int most = 0;
        for (const auto& [ch, n] : uses) most = std::max(most, n);
        return most;
    };
    ASSERT_GT(headUses(strict, 1), 3);  // the fixture shows the fault: one first character leads
    EXPECT_LE(headUses(varied, 1), 3);
    EXPECT_LE(headUses(varied, 2), 3);
    // Only reordered: every listed name is a match, and after the head the rank order holds.
    std::map<std::string, std::size_t> rank;
    for (std::size_t i = 0; i < strict.size(); ++i) rank[strict[i].name] = i;
    for (std::size_t i = 0; i < varied.size(); ++i) {
        ASSERT_TRUE(rank.contains(varied[i].name)) << std::string(varied[i].name);
        if (i > 30) {
            EXPECT_LT(rank[varied[i - 1].name], rank[varied[i].name]) << i;
        }
    }
    // A fixed character is exempt: it may stand in every name.
    o.fixedChar = "思";
    o.fixedPosition = 0;
    const auto fixed = findNames(o, judge).value().names;
    ASSERT_EQ(fixed.size(), 200u);
    EXPECT_LE(headUses(fixed, 2), 3);
}

TEST_F(NameFinderTest, TwoCharacterSurnameScoresAsTheEngineReadsIt) {
    for (int given : {1, 2}) {
        FinderOptions o = options(given);
        o.surname = "欧阳";
        auto found = findNames(o, judge);
        ASSERT_TRUE(found);
        ASSERT_FALSE(found.value().names.empty());
        for (const FoundName& f : found.value().names) {
            ASSERT_EQ(leadingChars(f.name, 2), "欧阳");
            ASSERT_EQ(f.score, scoreNameValue(f.name, sancai)) << std::string(f.name);
        }
    }
}

// A surname and characters outside GBK search and score like any other.
TEST_F(NameFinderTest, CharactersOutsideGbkAreSearched) {
    FinderOptions o = options(1);
    o.surname = "龚";
    o.chars = "䶮明";
    const auto names = findNames(o, judge).value().names;
    ASSERT_EQ(names.size(), 2u);
    for (const FoundName& f : names) EXPECT_EQ(f.score, scoreNameValue(f.name, sancai)) << f.name;
    EXPECT_TRUE(std::any_of(names.begin(), names.end(), [](const FoundName& f) { return f.name == "龚䶮"; }));
}

TEST_F(NameFinderTest, RefusesInputItCannotSearch) {
    struct Case {
        const char* what;
        void (*apply)(FinderOptions&);
    };
    const Case cases[] = {
        {"no surname", [](FinderOptions& o) { o.surname.clear(); }},
        {"three-character surname", [](FinderOptions& o) { o.surname = "王欧阳"; }},
        {"three given characters", [](FinderOptions& o) { o.givenLength = 3; }},
        {"no known character", [](FinderOptions& o) { o.chars = "abc"; }},
        {"fixed text of two characters", [](FinderOptions& o) { o.fixedChar = "明月"; }},
        {"fixed position outside the name",
         [](FinderOptions& o) { o.fixedChar = "明", o.fixedPosition = 2; }},
    };
    for (const Case& c : cases) {
        FinderOptions o = options(2);
        c.apply(o);
        auto found = findNames(o, judge);
        ASSERT_FALSE(found) << c.what;
        EXPECT_FALSE(found.error().empty()) << c.what;
    }
}

TEST_F(NameFinderTest, CancelStopsEarlyAndSaysSo) {
    FinderOptions o = options(2);
    FinderProgress progress;
    progress.cancel = true;
    auto found = findNames(o, judge, &progress);
    ASSERT_TRUE(found);
    EXPECT_TRUE(found.value().cancelled);
    EXPECT_LT(found.value().candidates, kSetChars.size() * kSetChars.size());
}

TEST_F(NameFinderTest, CsvHasBomHeaderAndQuotedFields) {
    FinderOptions o = options(2);
    o.chars = "范统明";
    auto names =
        explainFound(findNames(o, judge).value().names, o, judge, [](const std::vector<std::string>& pairs) {
            std::vector<std::optional<PoemOrigin>> origins;
            for (const std::string& pair : pairs)
                origins.push_back(PoemOrigin{"题", "某人", pair + ", \"x\""});
            return origins;
        });
    const std::string csv = finderCsv(names);
    ASSERT_TRUE(csv.starts_with("\xEF\xBB\xBF名字,评分,拼音,五行,康熙笔画,补益,字义,出处,提示\r\n"));
    EXPECT_NE(csv.find("\"\"x\"\""), std::string::npos);  // a quote doubled inside a quoted field
    EXPECT_NE(csv.find("谐音不雅"), std::string::npos);
    test::TemporaryFolder folder;
    ASSERT_TRUE(writeFinderCsv(folder.path() / "names.csv", names));
    std::ifstream in(folder.path() / "names.csv", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), csv);
    EXPECT_FALSE(writeFinderCsv(folder.path() / "missing" / "names.csv", names));
}

// Both exports replace a file in one step: beside it nothing else is touched, a link stays a link
// (the file it points at gets the table), and a private file stays private.
TEST_F(NameFinderTest, ExportsReplaceOnlyTheirFileKeepingLinksAndPermissions) {
    FinderOptions o = options(2);
    o.chars = "范统明";
    const auto names = explainFound(findNames(o, judge).value().names, o, judge, nullptr);
    using Writer = Status (*)(const std::filesystem::path&, const std::vector<NameExplanation>&);
    for (const auto& [extension, write] : {std::pair<std::string, Writer>{".xlsx", writeFinderWorkbook},
                                           std::pair<std::string, Writer>{".csv", writeFinderCsv}}) {
        test::TemporaryFolder folder;
        const std::filesystem::path keep = folder.path() / ("keep" + extension);
        const std::filesystem::path target = folder.path() / ("target" + extension);
        std::ofstream(keep.string() + ".part") << "unrelated";
        std::ofstream(target) << "old";
        std::filesystem::permissions(
            target, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        std::filesystem::create_symlink(target.filename(), keep);

        ASSERT_TRUE(write(keep, names)) << extension;
        EXPECT_TRUE(std::filesystem::is_symlink(keep)) << extension;
        EXPECT_GT(std::filesystem::file_size(target), 3u) << extension;
        EXPECT_EQ(std::filesystem::status(target).permissions(),
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
            << extension;
        std::ifstream unrelated(keep.string() + ".part");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(unrelated), {}), "unrelated") << extension;
        // Nothing else is left beside them.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 3) << extension;
    }
}

}  // namespace
}  // namespace nwb
