// Message boxes, or the answers a test gave in advance.
#include "app/message_boxes.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>

#include <utility>

namespace nwb::app {

int MessageBoxes::minimumWidthForTitle(const QString& title, const QFont& font) {
    // Title bars draw in a font a little larger than the box's, beside an icon and three buttons.
    constexpr double kTitleFontScale = 1.3;
    constexpr int kTitleBarExtras = 160;
    return static_cast<int>(QFontMetrics(font).horizontalAdvance(title) * kTitleFontScale) + kTitleBarExtras;
}

void MessageBoxes::tell(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text) {
    show(parent, icon, title, text, QMessageBox::Ok);
}

bool MessageBoxes::ask(QWidget* parent, const QString& title, const QString& text) {
    return ask(parent, QMessageBox::Question, title, text);
}

bool MessageBoxes::ask(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text) {
    return show(parent, icon, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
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
    // Texts may quote a service, a library file or a setting: never read as markup, never a link.
    box.setTextFormat(Qt::PlainText);
    for (QLabel* label : box.findChildren<QLabel*>()) label->setOpenExternalLinks(false);
    // Chinese captions whatever translations the system has installed.
    const std::pair<QMessageBox::StandardButton, const char*> captions[] = {
        {QMessageBox::Ok, "确定"}, {QMessageBox::Yes, "是(&Y)"}, {QMessageBox::No, "否(&N)"}};
    for (const auto& [button, caption] : captions) {
        if (QAbstractButton* shown = box.button(button)) shown->setText(QString::fromUtf8(caption));
    }
    // A box is as wide as its text, and a short text would leave the window manager too little
    // room for the title: reserve a row as wide as the title needs.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(minimumWidthForTitle(title, box.font()), 0, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace nwb::app
