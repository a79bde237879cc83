// A bar chart of the five element counts of a birth chart, one coloured bar per element.
#pragma once

#include <QWidget>

#include <array>

namespace nwb::fortune_ui {

class ElementBarChart final : public QWidget {
    Q_OBJECT

public:
    explicit ElementBarChart(QWidget* parent = nullptr);

    // The counts of 金 木 水 火 土; an empty chart shows only its axis.
    void setCounts(const std::array<int, 5>& counts);
    void clear();
    const std::array<int, 5>& counts() const { return m_counts; }
    bool hasCounts() const { return m_hasCounts; }

    QSize sizeHint() const override { return {260, 200}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<int, 5> m_counts{};
    bool m_hasCounts = false;
};

}  // namespace nwb::fortune_ui
