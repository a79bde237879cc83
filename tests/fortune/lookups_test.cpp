// The built-in answers of the fortune lookups.
#include <gtest/gtest.h>

#include <map>

#include "evaluation/name_score.h"
#include "fortune/acrostic.h"
#include "fortune/fingerprint.h"
#include "fortune/name_analysis.h"
#include "fortune/number_luck.h"
#include "fortune/pairings.h"
#include "knowledge/text.h"

namespace nwb {
namespace {

TEST(ZodiacPairing, RelationsOfTheBranches) {
    // Each case gives the answer's first line, its head, which is the text before the first
    // "\r\n". A pair with more than one relation lists them joined by 、.
    struct Case {
        const char* a;
        const char* b;
        const char* head;
    };
    for (const Case& c : std::vector<Case>{{"鼠", "牛", "鼠与牛：六合（本机推算）"},
                                           {"鼠", "马", "鼠与马：六冲（本机推算）"},
                                           {"猴", "龙", "猴与龙：三合（本机推算）"},
                                           {"鼠", "羊", "鼠与羊：六害（本机推算）"},
                                           {"鼠", "兔", "鼠与兔：相刑（本机推算）"},
                                           {"虎", "蛇", "虎与蛇：六害、相刑（本机推算）"},
                                           {"牛", "羊", "牛与羊：六冲、相刑（本机推算）"},
                                           {"蛇", "猴", "蛇与猴：六合、相刑（本机推算）"},
                                           {"龙", "龙", "龙与龙：自刑（本机推算）"},
                                           {"鼠", "鼠", "鼠与鼠：比和（本机推算）"},
                                           {"鼠", "虎", "鼠与虎：平和（本机推算）"}}) {
        const auto answer = pairZodiac(std::string(c.a), std::string(c.b));
        ASSERT_TRUE(answer) << c.a << c.b;
        const std::string text = std::string(answer.value());
        EXPECT_EQ(text.substr(0, text.find("\r\n")), c.head);
    }
    // One paragraph per relation, each between line breaks.
    const std::string two = std::string(pairZodiac("虎", "蛇").value());
    EXPECT_NE(two.find("\r\n\r\n六害（一般）："), std::string::npos);
    EXPECT_NE(two.find("\r\n\r\n相刑（一般）："), std::string::npos);
    // An animal outside the twelve gives an empty result, not an answer.
    EXPECT_FALSE(pairZodiac("猫", "鼠"));
}

TEST(ZodiacPairing, RelationsAreSymmetric) {
    // Checks all 144 ordered pairs of branch indices 0 to 11.
    for (int a = 0; a < 12; ++a)
        for (int b = 0; b < 12; ++b) EXPECT_EQ(branchRelations(a, b), branchRelations(b, a)) << a << "," << b;
}

TEST(BloodPairing, TenUnorderedPairs) {
    // Maps each unordered pair to its answer body. Four types give 16 ordered pairs but only 10
    // unordered ones: 4 of a type with itself and 6 of two different types.
    std::map<std::string, std::string> seen;
    for (const std::string& a : bloodTypeItems())
        for (const std::string& b : bloodTypeItems()) {
            const auto answer = pairBloodTypes(a, b);
            ASSERT_TRUE(answer) << a << b;
            const std::string text = std::string(answer.value());
            // rfind(…, 0) returns 0 only when the text starts with the heading. The heading keeps
            // the types in the order they were given.
            EXPECT_EQ(text.rfind("配对血型：" + a + "型与" + b + "型（本机推算）\r\n\r\n", 0), 0u);
            const std::string key = a < b ? a + b : b + a;
            // The body starts at the first empty line. A key that has been seen before must bring
            // the same body, so A with O and O with A read alike apart from the heading.
            const std::string body = text.substr(text.find("\r\n\r\n"));
            if (seen.count(key)) {
                EXPECT_EQ(seen[key], body);
            }
            seen[key] = body;
        }
    EXPECT_EQ(seen.size(), 10u);
    EXPECT_FALSE(pairBloodTypes("C", "A"));
}

TEST(ConstellationPairing, ByTheAngleBetweenTheSigns) {
    struct Case {
        const char* a;
        const char* b;
        const char* aspect;
    };
    // 双鱼座 and 白羊座 are the last and first signs of the usual order, so adjacency wraps around the
    // circle.
    for (const Case& c : std::vector<Case>{{"白羊座", "狮子座", "三分相"},
                                           {"白羊座", "天秤座", "对宫星座"},
                                           {"双鱼座", "白羊座", "相邻星座"},
                                           {"金牛座", "金牛座", "同一星座"},
                                           {"巨蟹座", "天秤座", "四分相"}}) {
        const auto answer = pairConstellations(std::string(c.a), std::string(c.b));
        ASSERT_TRUE(answer) << c.a << c.b;
        EXPECT_NE(std::string(answer.value().result).find(c.aspect), std::string::npos)
            << std::string(answer.value().result);
        EXPECT_FALSE(answer.value().text.empty());
    }
    EXPECT_NE(std::string(pairConstellations("白羊座", "双子座").value().summary).find("相互助长"),
              std::string::npos);
    EXPECT_FALSE(pairConstellations("猫座", "白羊座"));
}

TEST(NumberLuck, LastFourDigitsModuloEighty) {
    struct Case {
        const char* number;
        int value;
    };
    // The value is the number's last four digits modulo 80, with 0 read as 80. 10001 ends in 0001,
    // giving 1; 81 mod 80 is 1; 7 has fewer than four digits and stays 7; spaces are dropped
    // before reading, so 8001 gives 1.
    for (const Case& c : std::vector<Case>{{"13800138000", 80},  // 8000 = 100 × 80
                                           {"13912345678", 78},  // 5678 = 70 × 80 + 78
                                           {"10001", 1},
                                           {"81", 1},
                                           {"7", 7},
                                           {"138 0013 8001", 1}}) {
        const auto luck = readNumberLuck(c.number, NumberKind::Mobile);
        ASSERT_TRUE(luck) << c.number;
        EXPECT_EQ(luck.value().value, c.value) << c.number;
    }
    const auto luck = readNumberLuck("13912345678", NumberKind::Messenger).value();
    // The Messenger kind adds its own tag between the number and the built-in marker. The None
    // kind adds nothing.
    EXPECT_EQ(luck.number, "您分析的号码：13912345678（QQ号码）（本机推算）");
    EXPECT_EQ(std::string(luck.luck).rfind("号码吉凶分析：数理78，", 0), 0u);
    EXPECT_NE(std::string(luck.luck).find("（凶）"), std::string::npos);  // 78 is 凶 in the numerology table
    EXPECT_EQ(std::string(luck.personality).rfind("主人个性分析：", 0), 0u);
    EXPECT_EQ(std::string(readNumberLuck("1", NumberKind::None).value().number),
              "您分析的号码：1（本机推算）");
    // An empty number and one containing a hyphen are both refused rather than read as 0.
    EXPECT_FALSE(readNumberLuck("", NumberKind::Other));
    EXPECT_FALSE(readNumberLuck("138-0013", NumberKind::Other));
}

TEST(Fingerprint, WhorlsOfFiveToTenLetters) {
    struct Case {
        const char* code;
        int whorls;  // -1: refused
    };
    // The whorl count is the number of o letters, in either case; 5 to 10 letters are accepted,
    // and any other letter or length is refused with the same message.
    for (const Case& c : std::vector<Case>{{"xoxox", 2},
                                           {"XXXXX", 0},
                                           {"oooooooooo", 10},
                                           {"xoxo", -1},
                                           {"xoxoxoxoxox", -1},
                                           {"xoxoa", -1}}) {
        const auto reading = readFingerprint(c.code);
        if (c.whorls < 0) {
            ASSERT_FALSE(reading) << c.code;
            EXPECT_EQ(reading.error(), "指纹代码出错，请输入5到10个x或o的字母");
            continue;
        }
        ASSERT_TRUE(reading) << c.code;
        EXPECT_EQ(reading.value().whorls, c.whorls);
        EXPECT_FALSE(reading.value().text.empty()) << c.code;
    }
    // Upper-case codes are shown in lower case in the heading.
    EXPECT_EQ(readFingerprint("XOXOX").value().heading, "指纹代码为：xoxox（斗形纹2个）（本机推算）");
}

TEST(NameAnalysis, ShowsTheProgramsOwnScoreAndGrids) {
    const SancaiTable noRows;
    // An empty three-talent table still gives an analysis; the total score is the program's own
    // scoreName result for the full name.
    const auto analysis = analyseName("王", "小明", noRows);
    ASSERT_TRUE(analysis);
    const std::string& text = analysis.value();
    EXPECT_EQ(text.rfind("姓名：王小明（本机推算）\r\n", 0), 0u);
    EXPECT_NE(text.find("总评数理得分：" + scoreName("王小明", noRows) + "分\r\n"), std::string::npos);
    EXPECT_NE(text.find("天格：5（土，大吉）"), std::string::npos);  // 王 4 + 1
    // An empty given name and a given name in Latin letters are both refused.
    EXPECT_FALSE(analyseName("王", "", noRows));
    EXPECT_FALSE(analyseName("王", "ab", noRows));
    // 䶮 (U+4DAE, outside GBK) counts as one character: 龚 22 + 1, 龚 22 + 䶮 20.
    const auto outsideGbk = analyseName("龚", "䶮", noRows);
    ASSERT_TRUE(outsideGbk) << outsideGbk.error();
    EXPECT_NE(outsideGbk.value().find("康熙笔画：22-20"), std::string::npos) << outsideGbk.value();
    EXPECT_NE(outsideGbk.value().find("天格：23"), std::string::npos);
    EXPECT_NE(outsideGbk.value().find("人格：42"), std::string::npos);
}

// A tiny poem library: the lines it knows, found the way the real one answers.
class FixedLines final : public PoemLineSource {
public:
    std::vector<std::string> linesWith(std::string_view ch, HidePosition position, int length,
                                       std::size_t) const override {
        std::vector<std::string> found;
        for (const std::string line : {"平生多感激", "安得广厦千万间"}) {
            const auto chars = splitChars(line);
            if (static_cast<int>(chars.size()) != length) continue;
            // Head takes the first character, Tail the last, and Middle index size / 2, so 2 for a
            // five-character line and 3 for a seven-character line.
            const std::size_t at = position == HidePosition::Head   ? 0
                                   : position == HidePosition::Tail ? chars.size() - 1
                                                                    : chars.size() / 2;
            if (chars[at] == ch) found.push_back(line);
        }
        return found;
    }
};

TEST(Acrostic, OneLinePerCharacterOrSaysWhatIsMissing) {
    // With no library at all, the poem fails with an error instead of a list of placeholder lines.
    EXPECT_EQ(acrosticPoem("平安", 5, HidePosition::Head, nullptr).error(),
              "本机没有安装诗词库，暂时无法作藏头诗");
    const FixedLines library;
    const auto poem = acrosticPoem("平安", 5, HidePosition::Head, &library);
    ASSERT_TRUE(poem);
    ASSERT_EQ(poem.value().lines.size(), 2u);
    EXPECT_EQ(poem.value().lines[0], "平生多感激");
    // A character with no fitting line still gets a line, a placeholder that names it, and the
    // hint lists every such character.
    EXPECT_EQ(poem.value().lines[1], "（诗词库中没有合适的“安”字诗句）");
    EXPECT_EQ(poem.value().hint, "已完成，以下字没有找到诗句：安（本机推算）");
    const auto seven = acrosticPoem("安", 7, HidePosition::Head, &library);
    EXPECT_EQ(seven.value().lines[0], "安得广厦千万间");
    EXPECT_EQ(seven.value().hint, "已完成（本机推算）");
    EXPECT_FALSE(acrosticPoem("abc", 5, HidePosition::Head, &library));
    // Latin letters are refused, and so is a length of 6; only 5 and 7 appear as accepted lengths.
    EXPECT_FALSE(acrosticPoem("平", 6, HidePosition::Head, &library));
}

}  // namespace
}  // namespace nwb
