// ProgressWindow: the small counting window that stands in for the main window during slow
// remote reads. It counts up every 10 ms from 0% and closes itself at 2000%.
#pragma once

#include <QWidget>

class QLabel;
class QTimer;

namespace nwb::app {

class ProgressWindow final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kTickMilliseconds = 10;
    static constexpr int kLastTick = 2000;  // 20 seconds at the nominal rate

    explicit ProgressWindow(QWidget* parent = nullptr);

    int ticks() const { return m_ticks; }

    void setVisible(bool visible) override;

public slots:
    // One step of the counter; at the last tick the window asks itself to close.
    void tick();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* m_percent;
    QTimer* m_timer;
    int m_ticks = 0;
};

}  // namespace nwb::app
