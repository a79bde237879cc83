// ProgressWindow: the small counting window shown over the main window during slow remote reads.
// It counts every 10 ms from 0% to 100% in 20 seconds and then closes itself; a click on it or
// Escape asks for the read to be cancelled.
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
    // The percentage shown for a number of ticks: 0 to 100.
    static int percentOf(int ticks) { return ticks * 100 / kLastTick; }

    void setVisible(bool visible) override;

signals:
    // The user clicked the window or pressed Escape: the read it stands for should end.
    void cancelRequested();

public slots:
    // One step of the counter; at the last tick the window asks itself to close.
    void tick();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* m_percent;
    QTimer* m_timer;
    int m_ticks = 0;
};

}  // namespace nwb::app
