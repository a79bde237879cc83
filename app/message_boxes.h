// Every message box and question of the program goes through this object, so a test can answer
// them in advance instead of a person clicking.
#pragma once

#include <QMessageBox>
#include <QString>

#include <deque>
#include <vector>

namespace nwb::app {

struct ShownMessage {
    QMessageBox::Icon icon;
    QString title;
    QString text;
};

class MessageBoxes final {
public:
    // A message with an OK button.
    void tell(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text);

    // A question with Yes and No and the question icon; true for Yes.
    bool ask(QWidget* parent, const QString& title, const QString& text);
    // The same with another icon.
    bool ask(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text);

    // The next message or question is not shown; a question gets `answer` (a message ignores it).
    void answerNext(QMessageBox::StandardButton answer) { m_answers.push_back(answer); }

    // Unattended (for tests): with no answer queued nothing is shown; a question is answered No,
    // the answer that changes nothing.
    void setUnattended(bool unattended) { m_unattended = unattended; }

    // Everything told or asked so far, shown or answered in advance.
    const std::vector<ShownMessage>& history() const { return m_history; }

    // The width a shown box keeps at least, so its title is not cut in the title bar.
    static int minimumWidthForTitle(const QString& title, const QFont& font);

private:
    QMessageBox::StandardButton show(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                     const QString& text, QMessageBox::StandardButtons buttons);

    std::deque<QMessageBox::StandardButton> m_answers;
    std::vector<ShownMessage> m_history;
    bool m_unattended = false;
};

}  // namespace nwb::app
