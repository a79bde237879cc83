#include "evaluation/score_report.h"
#include "knowledge/luck_class.h"

#include <gtest/gtest.h>

#include "tests/test_support.h"

namespace nwb {
namespace {

using namespace report_colour;

class ScoreReport : public ::testing::Test {
protected:
    void SetUp() override {
        auto opened = LocalDatabase::open(m_folder.path() / "data.dll");
        ASSERT_TRUE(opened.ok()) << opened.error();
        m_database = std::move(opened).value();
        m_sancai = SancaiTable(m_database->allSancaiRows().value());
        m_birth.shownMoment = "2012年05月12日12时";
        m_birth.lunarDate = "壬辰年闰四月廿二";
        m_birth.chartLines = {"属相： 龙"};
        m_birth.favourableLine = "此八字无喜用神";
    }
    std::vector<std::string> textsOf(const std::string& subject) {
        std::vector<std::string> texts;
        auto lines = buildScoreReport(subject, m_birth, *m_database, m_sancai);
        EXPECT_TRUE(lines.ok()) << lines.error();
        for (const auto& line : lines.value()) texts.push_back(line.text);
        return texts;
    }

    test::TemporaryFolder m_folder;
    std::unique_ptr<LocalDatabase> m_database;
    SancaiTable m_sancai;
    ReportBirth m_birth;
};

TEST_F(ScoreReport, LinesOfAThreeCharacterName) {
    auto lines = buildScoreReport("王小明【 88分】", m_birth, *m_database, m_sancai).value();
    ASSERT_EQ(lines.size(), 46u);  // 51 lines less the five chart lines this fixture leaves out
    EXPECT_EQ(lines[0].text, "王小明     总分： 88");
    EXPECT_EQ(lines[0].colour, kTitleRed);
    EXPECT_EQ(lines[0].pointSize, 12);
    EXPECT_EQ(lines[1].colour, kHeadingBlue);
    EXPECT_EQ(lines[2].text, "王(wang)  小(xiao) 明(ming)");
    EXPECT_EQ(lines[3].text, "农历： 壬辰年闰四月廿二（公历2012年05月12日12时）");
    EXPECT_EQ(lines[4].text, "属相： 龙");
    EXPECT_EQ(lines[5].text, "五格： 天格5(土)   人格7(金)   地格11(木)   总格15(土)   外格 9(水)");
    EXPECT_EQ(lines[6].text, "三才： 天才5(土)    人才 7(金)    地才 1(木)");
    EXPECT_EQ(lines[7].text.rfind("名字五行属性：王(土)  小(", 0), 0u);
    EXPECT_EQ(lines[10].text, "");
    EXPECT_EQ(lines[11].text, "天格：乃祖先留下来的，其数理对人影响不大。");
    EXPECT_EQ(lines[11].colour, kNoteBlue);
    EXPECT_EQ(lines[13].text.rfind("第5数理:", 0), 0u);
    EXPECT_EQ(lines[14].text.rfind("基业：", 0), 0u);
    EXPECT_GT(lines[14].text.size(), std::string_view("基业：").size());
    EXPECT_EQ(lines[14].colour, kTextBrown);
    // Each grid's verdict line takes the colour of its luck: 天格 5 is 大吉, 外格 9 凶.
    ASSERT_EQ(luckClassOfNumber(5), LuckClass::Great);
    ASSERT_TRUE(luckClassOfNumber(9) == LuckClass::Bad || luckClassOfNumber(9) == LuckClass::Worst);
    EXPECT_EQ(lines[37].text.rfind("第9数理:", 0), 0u);
    EXPECT_EQ(lines[13].colour, kLuckyGreen);
    EXPECT_EQ(lines[37].colour, kUnluckyRed);
    EXPECT_EQ(lines[42].text.rfind("三才土金木，配置为", 0), 0u);  // the SC row of 土金木
    EXPECT_EQ(lines.back().text, "此八字无喜用神");
}

TEST_F(ScoreReport, ScoreOfOneHundredAndGridOfTwenty) {
    auto lines = textsOf("王宝【100分】");
    EXPECT_EQ(lines[0], "王宝     总分：100");
    EXPECT_EQ(lines[2], "王(wang) 宝(bao)");
    // 王宝: earth 21; a four-character name with a grid of 20 shows digit 10 and 水.
    auto four = textsOf("欧阳小明【 77分】");
    EXPECT_EQ(four[2], "欧(ou) 阳(yang)  小(xiao) 明(ming)");
    EXPECT_NE(four[5].find("人格20(水)"), std::string::npos) << four[5];
}

TEST_F(ScoreReport, UnsupportedLengthsAndMissingRows) {
    auto lines = textsOf("王【 34分】");
    EXPECT_EQ(lines.size(), 44u);  // no pinyin line and no element line
    EXPECT_EQ(lines[4], "五格： 天格()   人格()   地格()   总格()   外格 ()");
    EXPECT_EQ(lines[11], "第数理: ()");
    EXPECT_EQ(lines[12], "基业：");
    EXPECT_TRUE(textsOf("").empty());
    // A subject without a tag is scored here.
    EXPECT_EQ(textsOf("王宝")[0], "王宝     总分：100");
}

TEST_F(ScoreReport, TheTitleShowsTheWholeScoreOfTheTag) {
    EXPECT_EQ(textsOf("王【 5分】")[0], "王     总分： 5");  // not half of 分
    EXPECT_EQ(textsOf("王宝【abc")[0], "王宝     总分：100") << "an unreadable tag is scored here";
}

TEST_F(ScoreReport, WithoutAChartOneLineSaysWhy) {
    m_birth.status = BirthStatus::Unknown;
    auto unknown = textsOf("王小明【 88分】");
    EXPECT_EQ(unknown.size(), 45u);  // the date line and the fixture's chart line gave way to one line
    EXPECT_EQ(unknown[3], "出生时间： 未知，不排八字");
    EXPECT_EQ(unknown[4].rfind("五格：", 0), 0u);
    EXPECT_EQ(unknown.back(), "出生时间未知，无法推算喜用神");

    m_birth.status = BirthStatus::Invalid;
    m_birth.problem = "分钟须为0到59";
    m_birth.shownMoment = "2012年05月12日12时30分";
    auto invalid = textsOf("王小明【 88分】");
    EXPECT_EQ(invalid[3],
              "出生时间无效： 2012年05月12日12时30分，分钟须为0到59。请在“宝宝生日”中改正后重新评分");
    EXPECT_EQ(invalid[4].rfind("五格：", 0), 0u);
    EXPECT_EQ(invalid.back(), "出生时间无效，无法推算喜用神");

    m_birth.status = BirthStatus::Expected;
    m_birth.shownMoment = "2012年05月12日12时";
    auto expected = textsOf("王小明【 88分】");
    EXPECT_EQ(expected[3], "农历： 壬辰年闰四月廿二（公历2012年05月12日12时，按预产期排盘）");
    EXPECT_EQ(expected[4], "属相： 龙");
}

}  // namespace
}  // namespace nwb
