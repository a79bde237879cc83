// A picture or text that reacts to a left click.
#pragma once

#include <QLabel>
#include <QMouseEvent>

namespace nwb::app {

class ClickableLabel final : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) emit clicked();
        QLabel::mousePressEvent(event);
    }
};

}  // namespace nwb::app
