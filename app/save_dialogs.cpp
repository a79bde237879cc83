// Save dialogs, or the answers a test gave in advance.
#include "app/save_dialogs.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTreeView>

namespace nwb::app {

std::optional<QString> SaveDialogs::askSavePath(QWidget* parent, const QString& title, const QString& filter,
                                                const QString& defaultSuffix, const QString& suggestedName) {
    m_lastSuggestedName = suggestedName;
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
    if (!suggestedName.isEmpty()) dialog.selectFile(suggestedName);
    // Room for the columns, so dates and kinds of file are not cut off.
    dialog.resize(860, 520);
    if (auto* files = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        files->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        files->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    // With several kinds of file on offer, a name typed without an extension takes the chosen kind's.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& chosen) {
        const QRegularExpressionMatch suffix =
            QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(chosen);
        if (suffix.hasMatch()) dialog.setDefaultSuffix(suffix.captured(1));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

}  // namespace nwb::app
