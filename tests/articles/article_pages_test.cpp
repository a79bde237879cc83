// The knowledge titles and the built-in reference pages.
#include <gtest/gtest.h>

#include <set>

#include "articles/knowledge_articles.h"
#include "articles/reference_pages.h"

namespace nwb {
namespace {

// ASSERT stops the test if the count is wrong, so front and back below are never read from a short
// or empty list.
TEST(KnowledgeTitles, ThreeHundredSixtySixDistinctTitles) {
    const auto& titles = knowledgeTitles();
    ASSERT_EQ(titles.size(), static_cast<std::size_t>(kKnowledgeTitleCount));
    EXPECT_EQ(std::string(titles.front()), "不被重名烦恼,专家教你“独一无二”取名法");
    EXPECT_EQ(std::string(titles.back()), "改名要谨慎");
    // A set drops duplicates, so equal sizes mean every title is distinct.
    EXPECT_EQ(std::set<std::string>(titles.begin(), titles.end()).size(), titles.size());
    EXPECT_EQ(knowledgePagePath(7), "/P20090828/page2/2009_05_09_7.htm");
    // Every carried article belongs to a title of the tree.
    EXPECT_EQ(unmatchedArticleTitles(), std::vector<std::string>{});
    // The indexes 0 and 367 both yield nullopt rather than an article.
    EXPECT_EQ(builtInArticle(0), std::nullopt);
    EXPECT_EQ(builtInArticle(367), std::nullopt);
}

TEST(ReferencePages, HundredSurnamesInOrderWithReadings) {
    const auto& surnames = hundredSurnames();
    ASSERT_GE(surnames.size(), 500u);
    // The first four entries, one surname each, concatenate to the list's opening line.
    EXPECT_EQ(std::string(surnames[0]) + std::string(surnames[1]) + std::string(surnames[2]) +
                  std::string(surnames[3]),
              "赵钱孙李");
    EXPECT_EQ(std::string(surnames.back()), "福");
    const std::string page = referencePageHtml(ReferencePage::HundredSurnames);
    // Each cell pairs a bold surname with its pinyin in the next table cell. The cases cover
    // two-character surnames and surnames read differently from the common reading of the
    // character.
    for (const char* cell :
         {"<b>单于</b></td><td>chán yú", "<b>罗</b></td><td>luó", "<b>任</b></td><td>rén",
          "<b>薄</b></td><td>bó", "<b>子车</b></td><td>zǐ jū", "<b>夹谷</b></td><td>jiá gǔ"})
        EXPECT_NE(page.find(cell), std::string::npos) << cell;
    // The generated page must contain no script element.
    EXPECT_EQ(page.find("<script"), std::string::npos);
    const std::string strokes = referencePageHtml(ReferencePage::ByStrokes);
    EXPECT_NE(strokes.find("<h2>1画</h2>"), std::string::npos);
    const std::string pinyin = referencePageHtml(ReferencePage::ByPinyin);
    EXPECT_NE(pinyin.find("<b>wáng</b>"), std::string::npos);
}

TEST(ReferencePages, SurnamePageGivesReadingsAndTheOriginsOfTheCommonSurnames) {
    const std::string page = referencePageHtml(ReferencePage::SurnameReadings);
    EXPECT_NE(page.find("<h1>姓氏起源与读音</h1>"), std::string::npos);
    EXPECT_NE(page.find("<h3>常见姓氏的来历</h3>"), std::string::npos);
    // Each origin paragraph starts with the bold surname followed by an ideographic space.
    for (const char* surname : {"<p><b>王</b>　王姓来源多支", "<p><b>李</b>　", "<p><b>欧</b>　"})
        EXPECT_NE(page.find(surname), std::string::npos) << surname;
    EXPECT_EQ(page.find("内容站点"), std::string::npos);
}

}  // namespace
}  // namespace nwb
