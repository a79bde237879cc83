// The introduction page; its text lives in resources/intro.html.
#include "app/intro_page.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/glyph_picture.h"
#include "app/product_name.h"

// The resources of a static library are registered by hand, outside any namespace.
static void registerAppResources() { Q_INIT_RESOURCE(app); }

namespace nwb::app {

// Lays out the 120-px glyph picture at the top left and, beside it, a column of title, slogan and
// the introduction text, with a stretch taking spare height below.
IntroPage::IntroPage(QWidget* parent) : QWidget(parent) {
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("图片框介绍"));
    picture->setPixmap(glyphPixmap(QStringLiteral("名"), QColor(0x3a, 0x9a, 0x5b), 120));

    auto* title = new QLabel(productName(), this);
    title->setObjectName(QStringLiteral("标签标题"));
    title->setStyleSheet(QStringLiteral("font-size: 26px; font-weight: bold; color: #2e7d32;"));
    auto* slogan = new QLabel(QStringLiteral("好名字伴随一生，用心为宝宝取一个好名字"), this);
    slogan->setObjectName(QStringLiteral("标签口号"));
    slogan->setStyleSheet(QStringLiteral("font-size: 16px; color: #8d6e63;"));

    // Has to run before QFile opens the :/nwb path, which lives in this library's resources.
    registerAppResources();
    QFile text(QStringLiteral(":/nwb/intro.html"));
    auto* features = new QLabel(this);
    features->setObjectName(QStringLiteral("标签功能介绍"));
    features->setWordWrap(true);
    features->setTextFormat(Qt::RichText);
    // If the resource cannot be opened the label just stays empty; the text is read as UTF-8 and
    // shown as rich text.
    if (text.open(QIODevice::ReadOnly)) features->setText(QString::fromUtf8(text.readAll()));

    auto* column = new QVBoxLayout;
    column->addWidget(title);
    column->addWidget(slogan);
    column->addSpacing(10);
    column->addWidget(features);
    column->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(36, 24, 36, 16);
    layout->addWidget(picture, 0, Qt::AlignTop);
    layout->addSpacing(24);
    // Stretch factor 1 hands all extra width to the text column; the picture keeps its own width.
    layout->addLayout(column, 1);
}

}  // namespace nwb::app
