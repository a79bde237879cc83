// Run control of the name generator: the four 30 ms timers, one per gender and name length, and
// the caption of the generate button as the run state ("生成" idle, "暂停" running, "继续" paused).
#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <optional>

#include "generation/name_generator.h"

class QTimer;

namespace nwb::ui {

class ResultListModel;

class GeneratorRun final : public QObject {
    Q_OBJECT

public:
    static constexpr int kPeriodMs = 30;

    // `currentOptions` gives the profile's filters and the current surname at the moment of a tick;
    // the ticking timer sets gender and length. Each entry the generator lets through is appended
    // to `results`. Everything is borrowed and must outlive the run.
    GeneratorRun(NameGenerator& generator, std::function<GeneratorOptions()> currentOptions,
                 ResultListModel& results, QObject* parent);

    // A click on the generate button (page 0) with this caption, for the timer named by gender and
    // length (none when the length is unknown). Returns the new caption:
    //   "生成" -> clears the result list, starts the timer, "暂停";
    //   "暂停" -> stops the timer, "继续";   "继续" -> starts the timer, "暂停";
    //   any other caption -> nothing, unchanged.
    // Only that timer is touched; one started earlier under another gender or length runs on.
    QString press(const QString& caption, Gender gender, std::optional<NameLength> length);

    // 按钮停止: stops all four timers. The list keeps its entries.
    void stopAll();

    bool isRunning(Gender gender, NameLength length) const;
    bool anyRunning() const;

signals:
    // An entry was appended by a tick.
    void entryAppended();

private:
    struct Timer {
        Gender gender;
        NameLength length;
        QTimer* timer;
    };
    QTimer* timerFor(Gender gender, NameLength length) const;
    void tick(Gender gender, NameLength length);

    NameGenerator& m_generator;
    std::function<GeneratorOptions()> m_currentOptions;
    ResultListModel& m_results;
    std::array<Timer, 4> m_timers;
};

}  // namespace nwb::ui
