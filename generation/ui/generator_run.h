// Run control of the name generator: the four timers, one per gender and name length, and the
// state of the run that the generate button shows ("生成" idle, "暂停" running, "继续" paused).
#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <chrono>
#include <functional>
#include <optional>

#include "generation/name_generator.h"

class QTimer;

namespace nwb::ui {

class ResultListModel;

class GeneratorRun final : public QObject {
    Q_OBJECT

public:
    // The program's tick: one candidate name every 30 ms per running timer.
    static constexpr std::chrono::milliseconds kDefaultPeriod{30};
    // After a tick that lists nothing, this many more candidates are drawn (with random numbers
    // of their own, listing nothing) to learn whether any new name is left: a few milliseconds.
    static constexpr int kProbesPerTick = 4000;

    enum class State {
        Idle,     // nothing started since the last stop; the button offers "生成"
        Running,  // the button offers "暂停"
        Paused,   // the button offers "继续"
    };

    // The generate button's caption for a state.
    static QString caption(State state);

    // `currentOptions` gives the profile's filters and the current surname at the moment of a tick;
    // the ticking timer sets gender and length. Each entry the generator lets through is appended
    // to `results`. Everything is borrowed and must outlive the run. The timers become children of
    // `parent` and tick every kDefaultPeriod.
    GeneratorRun(NameGenerator& generator, std::function<GeneratorOptions()> currentOptions,
                 ResultListModel& results, QObject* parent);

    // Sets the tick period of all four timers (tests tick faster than the program does).
    void setPeriod(std::chrono::milliseconds period);

    State state() const { return m_state; }

    // A click on the generate button for the timer named by gender and length (none when the
    // length is unknown):
    //   Idle    -> clears the result list, starts the timer, Running;
    //   Running -> stops the timer, Paused;
    //   Paused  -> starts the timer, Running.
    // Only that timer is touched; one started earlier under another gender or length runs on.
    // A timer whose draws bring no new name for kMaxFruitlessDraws draws (ticks and probes
    // together) stops; when none runs then, the run ends with `exhausted`.
    void press(Gender gender, std::optional<NameLength> length);

    // 按钮停止: stops all four timers; the run becomes Idle. The list keeps its entries.
    void stopAll();

    bool anyRunning() const;

signals:
    // The state changed; the generate button shows caption(state).
    void stateChanged(nwb::ui::GeneratorRun::State state);
    // An entry was appended by a tick.
    void entryAppended();
    // kMaxFruitlessDraws draws in a row brought no new name for any running timer: the run has
    // ended (Idle, stateChanged sent first) with `listed` entries in the list.
    void exhausted(int listed);

private:
    struct Timer {
        Gender gender;
        NameLength length;
        QTimer* timer;
    };
    std::size_t timerIndex(Gender gender, NameLength length) const;
    QTimer* timerFor(Gender gender, NameLength length) const;
    void tick(Gender gender, NameLength length);
    void setState(State state);

    NameGenerator& m_generator;
    std::function<GeneratorOptions()> m_currentOptions;
    ResultListModel& m_results;
    std::array<Timer, 4> m_timers;
    std::array<long, 4> m_fruitless{};  // draws in a row that brought nothing, per timer
    SeededRandomSource m_probeRandom{20250315};
    State m_state = State::Idle;
};

}  // namespace nwb::ui
