// The placeholder line of pages not built yet.
#include "app/coming_soon.h"

#include <QChildEvent>
#include <QLabel>
#include <QPointer>

namespace nwb::app {
namespace {

// Keeps the line over the whole page, and takes it away once the page gets real content.
class ComingSoonLine final : public QObject {
public:
    ComingSoonLine(QWidget& page, QLabel* line) : QObject(&page), m_line(line) {
        page.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize && m_line) {
            m_line->setGeometry(static_cast<QWidget*>(watched)->rect());
        } else if (event->type() == QEvent::ChildAdded) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child->isWidgetType() && child != m_line) {
                watched->removeEventFilter(this);
                if (m_line) {
                    m_line->hide();
                    m_line->deleteLater();
                }
                deleteLater();
            }
        }
        return false;
    }

private:
    QPointer<QLabel> m_line;
};

}  // namespace

void showComingSoon(QWidget& page) {
    auto* line = new QLabel(QStringLiteral("此功能正在制作中，敬请期待。"), &page);
    line->setObjectName(QStringLiteral("标签即将推出"));
    line->setAlignment(Qt::AlignCenter);
    line->setStyleSheet(QStringLiteral("color: #808080; font-size: 15px;"));
    line->setGeometry(page.rect());
    new ComingSoonLine(page, line);
}

}  // namespace nwb::app
