// The buttons of the toolbar 工具条1, in their order, with their captions and pictures.
#pragma once

#include <QRgb>

#include <array>

namespace nwb::app {

enum class ToolbarAction {
    ShowNaming,        // Page::Naming
    ShowBirthChart,    // Page::BirthChart
    ShowScore,         // Page::Score
    ShowSavedList,     // reload the saved list, Page::SavedList
    ShowKnowledge,     // Page::Knowledge
    ShowTools,         // Page::Tools
    ShowCombination,   // Page::Combination when the current surname is set
    ShowPoetry,        // Page::Poetry when no generation runs and the current surname is set
    ShowEnglishNames,  // Page::EnglishNames, the same condition
    ShowSmallNames,    // Page::SmallNames, the same condition
    OpenFiveElements,  // the five-element analysis window
    OpenAbout,         // the about window
    OpenHomePage,      // the product's home page in the browser
    ShowIntro,         // Page::Intro, shown again after 生成 hid it
};

struct ToolbarButton {
    ToolbarAction action;
    const char* caption;     // shown under the picture
    const char* objectName;  // the QAction's object name
    const char* toolTip;
    const char* glyph;  // the character on the picture
    QRgb colour;        // the picture's colour
};

inline constexpr std::array<ToolbarButton, 14> kToolbarButtons{{
    {ToolbarAction::ShowNaming, "宝宝取名", "工具条1_宝宝取名", "按条件自动生成名字", "名", 0xd9534f},
    {ToolbarAction::ShowBirthChart, "生辰八字", "工具条1_生辰八字", "查看宝宝的生辰八字", "八", 0xb5651d},
    {ToolbarAction::ShowScore, "名字评分", "工具条1_名字评分", "给一个名字打分", "评", 0x2e86c1},
    {ToolbarAction::ShowSavedList, "自选列表", "工具条1_自选列表", "查看保存下来的名字", "选", 0x8e44ad},
    {ToolbarAction::ShowKnowledge, "取名知识", "工具条1_取名知识", "阅读起名常识", "知", 0x16a085},
    {ToolbarAction::ShowTools, "趣味工具", "工具条1_趣味工具", "生男生女、生肖运程等趣味内容", "趣",
     0xe67e22},
    {ToolbarAction::ShowCombination, "组合模式", "工具条1_组合模式", "用自己挑选的字两两组合", "组",
     0x27ae60},
    {ToolbarAction::ShowPoetry, "诗词模式", "工具条1_诗词模式", "从古诗词中挑字取名", "诗", 0x7f8c8d},
    {ToolbarAction::ShowEnglishNames, "取英文名", "工具条1_取英文名", "挑选英文名", "英", 0x34495e},
    {ToolbarAction::ShowSmallNames, "取小名", "工具条1_取小名", "取一个亲切的小名", "小", 0xc0392b},
    {ToolbarAction::OpenFiveElements, "五行分析", "工具条1_五行分析", "打开五行分析窗口", "五", 0xa0522d},
    {ToolbarAction::OpenAbout, "联系我们", "工具条1_联系我们", "客服联系方式", "联", 0x2980b9},
    {ToolbarAction::OpenHomePage, "官方主页", "工具条1_官方主页", "在浏览器中打开官方主页", "网", 0x1abc9c},
    {ToolbarAction::ShowIntro, "软件介绍", "工具条1_软件介绍", "查看本软件的介绍", "介", 0x3a9a5b},
}};

}  // namespace nwb::app
