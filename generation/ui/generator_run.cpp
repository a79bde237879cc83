// The generator's timers and run control.
#include "generation/ui/generator_run.h"

#include <QTimer>

#include "generation/ui/result_list_model.h"

namespace nwb::ui {
namespace {

QTimer* namedTimer(const char* name, QObject* parent) {
    auto* timer = new QTimer(parent);
    timer->setObjectName(QString::fromUtf8(name));
    timer->setInterval(GeneratorRun::kPeriodMs);
    return timer;
}

}  // namespace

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

QTimer* GeneratorRun::timerFor(Gender gender, NameLength length) const {
    for (const Timer& entry : m_timers)
        if (entry.gender == gender && entry.length == length) return entry.timer;
    return nullptr;
}

QString GeneratorRun::press(const QString& caption, Gender gender, std::optional<NameLength> length) {
    QTimer* timer = length ? timerFor(gender, *length) : nullptr;
    if (caption == QStringLiteral("生成")) {
        m_results.clear();
        if (timer) timer->start();
        return QStringLiteral("暂停");
    }
    if (caption == QStringLiteral("暂停")) {
        if (timer) timer->stop();
        return QStringLiteral("继续");
    }
    if (caption == QStringLiteral("继续")) {
        if (timer) timer->start();
        return QStringLiteral("暂停");
    }
    return caption;
}

void GeneratorRun::stopAll() {
    for (const Timer& entry : m_timers) entry.timer->stop();
}

bool GeneratorRun::isRunning(Gender gender, NameLength length) const {
    return timerFor(gender, length)->isActive();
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
    if (auto entry = m_generator.tick(options); entry && m_results.append(entry->text()))
        emit entryAppended();
}

}  // namespace nwb::ui
