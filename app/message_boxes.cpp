// Message boxes, or the answers a test gave in advance.
#include "app/message_boxes.h"

#include <QAbstractButton>

#include <utility>

namespace nwb::app {

void MessageBoxes::tell(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text) {
    show(parent, icon, title, text, QMessageBox::Ok);
}

bool MessageBoxes::ask(QWidget* parent, const QString& title, const QString& text) {
    return show(parent, QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

QMessageBox::StandardButton MessageBoxes::show(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                               const QString& text, QMessageBox::StandardButtons buttons) {
    m_history.push_back({icon, title, text});
    if (!m_answers.empty()) {
        QMessageBox::StandardButton answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    if (m_unattended) return buttons.testFlag(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok;
    QMessageBox box(icon, title, text, buttons, parent);
    // Chinese captions whatever translations the system has installed.
    const std::pair<QMessageBox::StandardButton, const char*> captions[] = {
        {QMessageBox::Ok, "确定"}, {QMessageBox::Yes, "是(&Y)"}, {QMessageBox::No, "否(&N)"}};
    for (const auto& [button, caption] : captions) {
        if (QAbstractButton* shown = box.button(button)) shown->setText(QString::fromUtf8(caption));
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace nwb::app
