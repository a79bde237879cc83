// Chinese sentences for the failures of the local database.
#include "app/database_messages.h"

#include "knowledge/local_database.h"

namespace nwb::app {

// The path is converted once and fills %1 in every sentence; Busy and Foreign have fixed sentences
// that leave `detail` out.
QString databaseProblemText(const std::filesystem::path& file, ErrorKind kind, const std::string& detail) {
    const QString name = QString::fromStdString(file.string());
    switch (kind) {
        case ErrorKind::Busy:
            return QStringLiteral("本地数据库 %1 正被其他程序使用。").arg(name);
        case ErrorKind::Foreign:
            return QStringLiteral(
                       "文件 %1 是其他程序的数据库，本程序不会改动它。请移走该文件，或用 --data-dir "
                       "指定别的数据文件夹。")
                .arg(name);
        // Every other kind gets the general sentence, with `detail` as %2 on a second line.
        default:
            return QStringLiteral("本地数据库 %1 无法使用。\n详细信息：%2")
                .arg(name, QString::fromStdString(detail));
    }
}

}  // namespace nwb::app
