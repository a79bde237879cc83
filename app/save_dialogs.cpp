// Save dialogs, or the answers a test gave in advance.
#include "app/save_dialogs.h"

#include <QFileDialog>

namespace nwb::app {

std::optional<QString> SaveDialogs::askSavePath(QWidget* parent, const QString& title, const QString& filter,
                                                const QString& defaultSuffix) {
    if (!m_answers.empty()) {
        const QString answer = m_answers.front();
        m_answers.pop_front();
        if (answer.isEmpty()) return std::nullopt;
        return answer;
    }
    if (m_unattended) return std::nullopt;
    QFileDialog dialog(parent, title);
    dialog.setObjectName(QStringLiteral("通用对话框保存"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

}  // namespace nwb::app
