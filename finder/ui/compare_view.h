// "比较": two to four names side by side: score, grids with their luck classes, elements, fit,
// warnings and origin.
#pragma once

#include <QDialog>

#include <vector>

#include "finder/name_judge.h"

class QTableWidget;

namespace nwb::ui {

class CompareView final : public QDialog {
    Q_OBJECT

public:
    CompareView(const std::vector<NameExplanation>& names, QWidget* parent = nullptr);

    QTableWidget& table() const { return *m_table; }

private:
    QTableWidget* m_table;
};

}  // namespace nwb::ui
