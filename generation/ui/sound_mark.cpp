// Sound marks in the name lists, from the sound check of the evaluation core.
#include "generation/ui/sound_mark.h"

#include <QBrush>
#include <QColor>

#include "evaluation/sound_match.h"
#include "knowledge/ui/qt_text.h"

namespace nwb::ui {

QVariant soundMark(std::string_view name, int role) {
    if (role != Qt::ForegroundRole && role != Qt::ToolTipRole) return {};
    const NameSound sound = soundOfName(name);
    if (sound.level == SoundLevel::None) return {};
    const bool strong = sound.level == SoundLevel::Strong;
    if (role == Qt::ForegroundRole)
        return QBrush(strong ? QColor(0xC0, 0x30, 0x20) : QColor(0xB0, 0x70, 0x00));
    return (strong ? QStringLiteral("谐音：读音同“") : QStringLiteral("谐音：读音近“")) +
           toQString(sound.word) + QStringLiteral("”（") + QString::fromStdString(sound.reading) +
           QStringLiteral("）");
}

}  // namespace nwb::ui
