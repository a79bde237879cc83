// The generator's timers and run control.
#include "generation/ui/generator_run.h"

#include <QTimer>

#include "generation/ui/result_list_model.h"

namespace nwb::ui {
namespace {

QTimer* namedTimer(const char* name, QObject* parent) {
    auto* timer = new QTimer(parent);
    timer->setObjectName(QString::fromUtf8(name));
    timer->setInterval(GeneratorRun::kDefaultPeriod);
    return timer;
}

}  // namespace

QString GeneratorRun::caption(State state) {
    switch (state) {
        case State::Running:
            return QStringLiteral("暂停");
        case State::Paused:
            return QStringLiteral("继续");
        case State::Idle:
            break;
    }
    return QStringLiteral("生成");
}

GeneratorRun::GeneratorRun(NameGenerator& generator, std::function<GeneratorOptions()> currentOptions,
                           ResultListModel& results, QObject* parent)
    : QObject(parent),
      m_generator(generator),
      m_currentOptions(std::move(currentOptions)),
      m_results(results),
      // The timers are children of the page, so they are found by name with the page's controls.
      m_timers{{{Gender::Male, NameLength::Two, namedTimer("时钟取2个字男名字", parent)},
                {Gender::Female, NameLength::Two, namedTimer("时钟取2个字女名字", parent)},
                {Gender::Male, NameLength::Three, namedTimer("时钟取3个字男名字", parent)},
                {Gender::Female, NameLength::Three, namedTimer("时钟取3个字女名字", parent)}}} {
    for (const Timer& entry : m_timers) {
        connect(entry.timer, &QTimer::timeout, this,
                [this, gender = entry.gender, length = entry.length] { tick(gender, length); });
    }
}

void GeneratorRun::setPeriod(std::chrono::milliseconds period) {
    for (const Timer& entry : m_timers) entry.timer->setInterval(period);
}

std::size_t GeneratorRun::timerIndex(Gender gender, NameLength length) const {
    std::size_t index = 0;
    while (m_timers[index].gender != gender || m_timers[index].length != length) ++index;
    return index;
}

QTimer* GeneratorRun::timerFor(Gender gender, NameLength length) const {
    return m_timers[timerIndex(gender, length)].timer;
}

void GeneratorRun::setState(State state) {
    if (state == m_state) return;
    m_state = state;
    emit stateChanged(state);
}

void GeneratorRun::press(Gender gender, std::optional<NameLength> length) {
    QTimer* timer = length ? timerFor(gender, *length) : nullptr;
    switch (m_state) {
        case State::Idle:
            m_results.clear();
            if (timer) timer->start();
            setState(State::Running);
            break;
        case State::Running:
            if (timer) timer->stop();
            setState(State::Paused);
            break;
        case State::Paused:
            if (timer) timer->start();
            setState(State::Running);
            break;
    }
}

void GeneratorRun::stopAll() {
    for (const Timer& entry : m_timers) entry.timer->stop();
    m_fruitless.fill(0);
    setState(State::Idle);
}

bool GeneratorRun::anyRunning() const {
    for (const Timer& entry : m_timers)
        if (entry.timer->isActive()) return true;
    return false;
}

void GeneratorRun::tick(Gender gender, NameLength length) {
    GeneratorOptions options = m_currentOptions();
    options.gender = gender;
    options.length = length;
    // One candidate per tick; the timer returns to the event loop after it, so the window keeps
    // painting and answering between ticks.
    long& fruitless = m_fruitless[timerIndex(gender, length)];
    if (auto entry = m_generator.tick(options); entry && m_results.append(entry->text())) {
        fruitless = 0;
        emit entryAppended();
        return;
    }
    ++fruitless;
    for (int probe = 0; probe < kProbesPerTick && fruitless < kMaxFruitlessDraws; ++probe) {
        if (m_generator.probe(options, m_probeRandom)) {
            fruitless = 0;
            return;
        }
        ++fruitless;
    }
    if (fruitless < kMaxFruitlessDraws) return;
    fruitless = 0;
    timerFor(gender, length)->stop();
    if (anyRunning()) return;
    setState(State::Idle);
    emit exhausted(m_results.rowCount());
}

}  // namespace nwb::ui
