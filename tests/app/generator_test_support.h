// Shared pieces of the generator window tests: a workbench started with a fixed seed on the naming
// page, and that page's controls found by their object names.
#pragma once

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <memory>
#include <string>

#include "app/random_seed.h"
#include "evaluation/score_tag.h"
#include "tests/app/app_test_support.h"

namespace nwb::app::test {

// The generator timers' period in these tests: what a run lists is tested in the core, the window
// tests only need the controls to reach it, so they do not wait for the program's 30 ms ticks.
inline constexpr std::chrono::milliseconds kTestTickPeriod{1};

// Long enough for hundreds of ticks on a busy machine.
inline constexpr int kTickWaitMs = 20000;

// A started workbench (seed 7, unattended dialogs) showing the naming page with `surname` in the
// surname box.
// `period` is the generator timers' period; none keeps the program's own.
inline std::unique_ptr<StartedWorkbench> startOnNamingPage(
    const QString& surname, std::optional<std::chrono::milliseconds> period = kTestTickPeriod) {
    auto run = std::make_unique<StartedWorkbench>();
    run->seed = 7;
    run->generatorPeriod = period;
    if (!run->start()) return nullptr;
    run->context().saveDialogs.setUnattended(true);
    run->find<QLineEdit>("编辑框_姓1")->setText(surname);
    run->window().showPage(Page::Naming);
    return run;
}

inline QAbstractItemView* resultList(StartedWorkbench& run) {
    return run.find<QAbstractItemView>("超级列表框1");
}
inline int resultCount(StartedWorkbench& run) { return resultList(run)->model()->rowCount(); }
inline QString resultEntry(StartedWorkbench& run, int row) {
    QAbstractItemModel* model = resultList(run)->model();
    return model->data(model->index(row, 0)).toString();
}
// The name part of an entry, before its tag.
inline QString nameOf(const QString& entry) { return entry.left(entry.indexOf(QStringLiteral("【"))); }
// The score the entry's tag shows.
inline int scoreOf(const QString& entry) {
    const int open = entry.indexOf(QStringLiteral("【"));
    const auto tag = ScoreTag::parse(entry.mid(open).toStdString());
    return tag ? tag->score() : 0;
}

inline QPushButton* generateButton(StartedWorkbench& run) { return run.find<QPushButton>("按钮生成"); }
inline void clickGenerate(StartedWorkbench& run) { QTest::mouseClick(generateButton(run), Qt::LeftButton); }
inline void clickStop(StartedWorkbench& run) {
    QTest::mouseClick(run.find<QPushButton>("按钮停止"), Qt::LeftButton);
}

// Chooses gender and name length the way the user does.
inline void chooseRun(StartedWorkbench& run, bool male, const QString& length) {
    run.find<QRadioButton>(male ? "单选框选择男" : "单选框选择女")->setChecked(true);
    QComboBox* lengthBox = run.find<QComboBox>("组合框设置名字个数");
    lengthBox->setCurrentIndex(lengthBox->findText(length));
}

// The keep box 超级编辑框1 of the naming page (the score report has a box of the same name).
inline QTextEdit* keepBox(StartedWorkbench& run) {
    return run.window().page(Page::Naming).findChild<QTextEdit*>(QStringLiteral("超级编辑框1"));
}

}  // namespace nwb::app::test
