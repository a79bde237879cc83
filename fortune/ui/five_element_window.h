// The five-element analysis window 五行分析: the birth's dates and eight characters, a count per
// element with the missing ones marked and drawn as bars, the favourable elements and the name
// radicals of the zodiac year. The content is worked out on a worker thread; the window shows at
// once. The page 生辰八字 shows the same content inside the main window.
#pragma once

#include <QFutureWatcher>
#include <QWidget>

#include "fortune/five_element_analysis.h"
#include "knowledge/result.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;

namespace nwb::fortune_ui {

class ElementBarChart;

class FiveElementWindow final : public QWidget {
    Q_OBJECT

public:
    // `birth` is the profile's birth moment, or why its boxes name none; copied when the window
    // is made, so later edits of the profile do not reach it.
    explicit FiveElementWindow(const Result<BirthMoment>& birth, QWidget* parent = nullptr);

    // Whether the worker has filled the window.
    bool filled() const { return m_filled; }

signals:
    void fillFinished();

private:
    void showAnalysis(const FiveElementAnalysis& analysis);

    QPlainTextEdit* m_analysis;
    QListWidget* m_elements;
    QLabel* m_missing;
    QLabel* m_favourable;
    ElementBarChart* m_chart;
    QPlainTextEdit* m_radicals;
    QFutureWatcher<FiveElementAnalysis> m_watcher;
    bool m_filled = false;
};

}  // namespace nwb::fortune_ui
