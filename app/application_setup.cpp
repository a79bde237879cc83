// Application-wide settings.
#include "app/application_setup.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <string_view>

#include "app/glyph_picture.h"

namespace nwb::app {
namespace {

// Texts Qt asks for that its Chinese translation file does not hold.
class MissingQtTexts final : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        (void)disambiguation;
        (void)n;
        if (std::string_view(context) != "QAbstractFileIconProvider") return {};
        const std::string_view text(source);
        if (text == "Folder" || text == "File Folder") return QStringLiteral("文件夹");
        if (text == "Drive") return QStringLiteral("驱动器");
        if (text == "Alias" || text == "Shortcut") return QStringLiteral("快捷方式");
        return {};
    }
};

}  // namespace

void setUpApplication() {
    QApplication::setApplicationName(QStringLiteral("naming-workbench"));
    QApplication::setWindowIcon(programIcon());
    // The window may be hidden in the tray while small windows close; only 退出 ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    useProgramFont();
}

void useProgramFont() {
    const QString family = QString::fromUtf8(kProgramFontFamily);
    if (!QFontDatabase::families().contains(family)) return;
    QFont font = QApplication::font();
    font.setFamily(family);
    QApplication::setFont(font);
}

void installChineseQtTexts() {
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    auto* qtTexts = new QTranslator(qApp);
    if (qtTexts->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtTexts);
    QApplication::installTranslator(new MissingQtTexts(qApp));
}

}  // namespace nwb::app
