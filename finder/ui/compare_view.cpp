// One column per name, one row per thing to compare.
#include "finder/ui/compare_view.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "finder/finder_export.h"
#include "knowledge/text.h"
#include "knowledge/ui/qt_text.h"

namespace nwb::ui {

CompareView::CompareView(const std::vector<NameExplanation>& names, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("比较名字"));
    setObjectName(QStringLiteral("比较视图"));
    const QStringList rows = {QStringLiteral("评分"),     QStringLiteral("拼音"), QStringLiteral("五行"),
                              QStringLiteral("康熙笔画"), QStringLiteral("天格"), QStringLiteral("人格"),
                              QStringLiteral("地格"),     QStringLiteral("总格"), QStringLiteral("外格"),
                              QStringLiteral("三才"),     QStringLiteral("补益"), QStringLiteral("提示"),
                              QStringLiteral("出处"),     QStringLiteral("字义")};
    m_table = new QTableWidget(rows.size(), static_cast<int>(names.size()), this);
    m_table->setObjectName(QStringLiteral("比较表"));
    m_table->setVerticalHeaderLabels(rows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    static const char* kVerdicts[] = {"无记录", "吉", "平", "凶"};
    for (int column = 0; column < static_cast<int>(names.size()); ++column) {
        const NameExplanation& name = names[static_cast<std::size_t>(column)];
        const std::vector<std::string> cells = finderRowCells(name);
        m_table->setHorizontalHeaderItem(column, new QTableWidgetItem(toQString(name.name)));
        auto set = [&](int row, const QString& text) {
            m_table->setItem(row, column, new QTableWidgetItem(text));
        };
        set(0, QString::number(name.score()) + QStringLiteral("分"));
        set(1, QString::fromStdString(cells[2]));
        set(2, QString::fromStdString(cells[3]));
        set(3, QString::fromStdString(cells[4]));
        for (int grid = 0; grid < 5; ++grid) {
            const GridCost& cost = name.breakdown.grids[static_cast<std::size_t>(grid)];
            QString text =
                QString::number(cost.number) + QLatin1Char(' ') + toQString(luckClassText(cost.luck));
            if (!cost.counted)
                text += QStringLiteral("（不计分）");
            else if (cost.points)
                text += QStringLiteral("（扣%1）").arg(cost.points);
            set(4 + grid, text);
        }
        QString talents;
        for (Element t : name.breakdown.talents) talents += toQString(elementText(t));
        set(9,
            talents + QLatin1Char(' ') +
                QString::fromUtf8(kVerdicts[static_cast<int>(name.breakdown.verdict)]) +
                (name.breakdown.verdictPoints ? QStringLiteral("（扣%1）").arg(name.breakdown.verdictPoints)
                                              : QString()));
        set(10, cells[5].empty() ? QStringLiteral("—") : QString::fromStdString(cells[5]));
        QString warnings;
        for (const NameWarning& w : name.warnings)
            warnings += (warnings.isEmpty() ? "" : "\n") + toQString(w.reason);
        set(11, warnings.isEmpty() ? QStringLiteral("无") : warnings);
        set(12, cells[7].empty() ? QStringLiteral("—") : QString::fromStdString(cells[7]));
        m_table->item(12, column)->setToolTip(QString::fromStdString(cells[7]));
        QString meanings;
        for (std::size_t i = 0; i < name.meanings.size(); ++i) {
            if (name.meanings[i].empty()) continue;
            const std::string_view ch = charAt(name.name, static_cast<std::size_t>(name.surnameLength) + i);
            meanings += (meanings.isEmpty() ? "" : "\n") + toQString(ch) + QStringLiteral("：") +
                        toQString(name.meanings[i]);
        }
        set(13, meanings.isEmpty() ? QStringLiteral("—") : meanings);
        m_table->item(13, column)->setToolTip(meanings);
    }
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // One line a row; the warnings row as tall as the most warnings a name has.
    m_table->verticalHeader()->setDefaultSectionSize(28);
    int mostWarnings = 1;
    for (const NameExplanation& name : names)
        mostWarnings = std::max(mostWarnings, static_cast<int>(name.warnings.size()));
    m_table->setRowHeight(11, 8 + 22 * mostWarnings);
    // A line of poetry with its title and poet takes two lines in a narrow column.
    const bool anyOrigin =
        std::any_of(names.begin(), names.end(), [](const NameExplanation& n) { return n.origin; });
    m_table->setRowHeight(12, anyOrigin ? 8 + 22 * 2 : 28);
    m_table->setRowHeight(13, 8 + 22 * 4);  // a meaning a given character, each about two lines

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addWidget(buttons);
    resize(260 + 240 * static_cast<int>(names.size()), 520);
}

}  // namespace nwb::ui
