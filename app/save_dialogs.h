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
    // the user picked. Nothing when the user cancels.
    std::optional<QString> askSavePath(QWidget* parent, const QString& title, const QString& filter,
                                       const QString& defaultSuffix);

    // The next question is not shown; it answers `path` (an empty path: the user cancelled).
    void answerNext(const QString& path) { m_answers.push_back(path); }

    // Unattended (for tests): with no answer queued nothing is shown and the question is cancelled.
    void setUnattended(bool unattended) { m_unattended = unattended; }

private:
    std::deque<QString> m_answers;
    bool m_unattended = false;
};

}  // namespace nwb::app
