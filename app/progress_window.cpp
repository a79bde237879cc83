// The counting window.
#include "app/progress_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace nwb::app {
namespace {

QPixmap backdrop(QSize size) {
    QPixmap pixmap(size);
    QPainter painter(&pixmap);
    QLinearGradient shade(0, 0, 0, size.height());
    shade.setColorAt(0, QColor(0x4c, 0xaf, 0x50));
    shade.setColorAt(1, QColor(0x2e, 0x7d, 0x32));
    painter.fillRect(pixmap.rect(), shade);
    painter.setPen(QColor(255, 255, 255, 160));
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);
    painter.drawText(QRect(0, 6, size.width(), 18), Qt::AlignHCenter, QStringLiteral("正在读取…"));
    return pixmap;
}

}  // namespace

ProgressWindow::ProgressWindow(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("ProgressWindow"));
    setFixedSize(109, 73);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("图片框1"));
    picture->setGeometry(rect());
    picture->setPixmap(backdrop(size()));

    m_percent = new QLabel(QStringLiteral("000%"), this);
    m_percent->setObjectName(QStringLiteral("透明标签1"));
    m_percent->setAttribute(Qt::WA_TranslucentBackground);
    m_percent->setAlignment(Qt::AlignCenter);
    m_percent->setGeometry(0, 26, width(), 36);
    m_percent->setStyleSheet(QStringLiteral("color: white; font-size: 22px; font-weight: bold;"));

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("时钟1"));
    connect(m_timer, &QTimer::timeout, this, &ProgressWindow::tick);
}

void ProgressWindow::setVisible(bool visible) {
    // It stands in for the window that opened it, so it appears over that window's centre; placed
    // before it is mapped, as a window system without a window manager ignores later moves.
    if (visible && !isVisible()) {
        QRect over = parentWidget() ? parentWidget()->window()->frameGeometry()
                                    : (screen() ? screen()->availableGeometry() : QRect());
        if (over.isValid()) move(over.center() - rect().center());
    }
    QWidget::setVisible(visible);
}

void ProgressWindow::showEvent(QShowEvent* event) {
    m_ticks = 0;
    m_percent->setText(QStringLiteral("000%"));
    m_timer->start(kTickMilliseconds);
    QWidget::showEvent(event);
}

void ProgressWindow::closeEvent(QCloseEvent* event) {
    m_timer->stop();
    QWidget::closeEvent(event);
}

void ProgressWindow::mousePressEvent(QMouseEvent* event) {
    emit cancelRequested();
    QWidget::mousePressEvent(event);
}

void ProgressWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) emit cancelRequested();
    QWidget::keyPressEvent(event);
}

void ProgressWindow::tick() {
    if (m_ticks >= kLastTick) return;  // a tick already queued when the close was asked for
    ++m_ticks;
    m_percent->setText(QStringLiteral("%1%").arg(percentOf(m_ticks), 3, 10, QLatin1Char('0')));
    if (m_ticks == kLastTick) {
        m_timer->stop();
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    }
}

}  // namespace nwb::app
