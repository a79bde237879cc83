// Every "save as" question of the program goes through this object, so a test can choose the file
// in advance instead of a person picking it.
#pragma once

#include <QString>

#include <deque>
#include <optional>

class QWidget;

namespace nwb::app {

class SaveDialogs final {
public:
    // Asks for a file to write. `filter` is a name filter such as "*.txt", or several separated by
    // ";;"; a chosen name without an extension gets `defaultSuffix`, or the extension of the filter
    // the user picked. `suggestedName` (a file name such as "自选名字.txt") is offered in the
    // dialog's name box. Nothing when the user cancels.
    std::optional<QString> askSavePath(QWidget* parent, const QString& title, const QString& filter,
                                       const QString& defaultSuffix, const QString& suggestedName = {});

    // The file name the last question suggested, asked in a dialog or answered in advance.
    const QString& lastSuggestedName() const { return m_lastSuggestedName; }

    // The next question is not shown; it answers `path` (an empty path: the user cancelled).
    void answerNext(const QString& path) { m_answers.push_back(path); }

    // Unattended (for tests): with no answer queued nothing is shown and the question is cancelled.
    void setUnattended(bool unattended) { m_unattended = unattended; }

private:
    std::deque<QString> m_answers;
    bool m_unattended = false;
    QString m_lastSuggestedName;
};

}  // namespace nwb::app
