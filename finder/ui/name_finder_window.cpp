// The finder window: reading the fields, running the search off the window thread, and the row
// actions.
#include "finder/ui/name_finder_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <chrono>

#include "evaluation/score_tag.h"
#include "finder/finder_data.h"
#include "finder/finder_export.h"
#include "finder/ui/compare_view.h"
#include "finder/ui/finder_table_model.h"
#include "knowledge/name_input.h"
#include "knowledge/ui/enter_key.h"
#include "knowledge/ui/qt_text.h"

namespace nwb::ui {

// One search: what the worker fills in, and what the window reads once `done` is set.
struct NameFinderWindow::Run {
    // The worker reads these options only after startSearch has moved them in; the window does not
    // change them afterwards.
    FinderOptions options;
    // Shared while the search runs: the worker updates the counters, poll() reads them for the
    // running label, and stopRun() sets cancel.
    FinderProgress progress;
    // The worker stores true with release order only after error, result and explained are
    // written. poll() loads it with acquire order before finish() reads them, so those plain
    // fields need no lock.
    std::atomic<bool> done{false};
    std::string error;  // UTF-8, when the search refused its input
    FinderResult result;
    // The names with their explanations; finish() moves them into the table model.
    std::vector<NameExplanation> explained;
    // Set when startSearch creates the Run. The seconds shown in finish() therefore cover both the
    // search and the explain step.
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

namespace {

// Interval of the timer that refreshes the running counts, about 25 times a second.
constexpr int kPollMs = 40;

// These values must follow the order of the items added to m_charSource in buildLayout, because
// readOptions switches on currentIndex().
enum CharSource { DefaultSet, TypedOnly, DefaultAndTyped, WholePool };

QPushButton* actionButton(const QString& caption, const QString& objectName, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    return button;
}

}  // namespace

// sancai is kept by reference, and the worker receives a pointer to it. The destructor joins the
// worker, so the worker does not run after the window is gone, but the table must outlive the
// window.
NameFinderWindow::NameFinderWindow(const SancaiTable& sancai, SaveName saveName, AskExportPath askExportPath,
                                   QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_sancai(sancai),
      m_saveName(std::move(saveName)),
      m_askExportPath(std::move(askExportPath)) {
    setObjectName(QStringLiteral("精选名字窗口"));
    setWindowTitle(QStringLiteral("精选名字"));
    buildLayout();
    // The timer is created here but not started; startSearch starts it, and finish() or stopRun()
    // stops it.
    m_poll = new QTimer(this);
    m_poll->setInterval(kPollMs);
    connect(m_poll, &QTimer::timeout, this, &NameFinderWindow::poll);
    resize(1180, 760);
}

// Cancels and joins any running search before the members are destroyed, because the worker holds
// a pointer to m_sancai and a share of the Run.
NameFinderWindow::~NameFinderWindow() { stopRun(); }

void NameFinderWindow::buildLayout() {
    auto* filters = new QGroupBox(QStringLiteral("条件"), this);
    auto* grid = new QGridLayout(filters);
    m_surname = new QLineEdit(filters);
    m_surname->setObjectName(QStringLiteral("精选_姓"));
    m_surname->setMaximumWidth(90);
    m_gender = new QComboBox(filters);
    m_gender->setObjectName(QStringLiteral("精选_性别"));
    m_gender->addItems({QStringLiteral("男"), QStringLiteral("女")});
    m_givenLength = new QComboBox(filters);
    m_givenLength->setObjectName(QStringLiteral("精选_字数"));
    m_givenLength->addItems({QStringLiteral("单字名"), QStringLiteral("双字名")});
    m_givenLength->setCurrentIndex(1);
    m_useBirth = new QCheckBox(QStringLiteral("按八字补益"), filters);
    m_useBirth->setObjectName(QStringLiteral("精选_按八字"));
    m_birth = new QDateTimeEdit(filters);
    m_birth->setObjectName(QStringLiteral("精选_出生"));
    m_birth->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm"));
    m_birth->setDateTimeRange(QDateTime(QDate(1901, 2, 19), QTime(0, 0)),
                              QDateTime(QDate(2048, 12, 31), QTime(23, 59)));
    m_fit = new QComboBox(filters);
    m_fit->setObjectName(QStringLiteral("精选_补益"));
    m_fit->addItems(
        {QStringLiteral("不限"), QStringLiteral("至少补一个喜用五行"), QStringLiteral("补齐全部喜用五行")});
    m_birth->setMaximumWidth(170);
    m_favourable = new QLabel(filters);
    m_favourable->setObjectName(QStringLiteral("精选_喜用"));
    // The favourable-elements label follows both the checkbox and the date. The birth editor and
    // the fit filter are enabled only while 按八字补益 is checked, and both start disabled to match the
    // unchecked box.
    connect(m_useBirth, &QCheckBox::toggled, this, &NameFinderWindow::showFavourable);
    connect(m_birth, &QDateTimeEdit::dateTimeChanged, this, &NameFinderWindow::showFavourable);
    connect(m_useBirth, &QCheckBox::toggled, m_birth, &QWidget::setEnabled);
    connect(m_useBirth, &QCheckBox::toggled, m_fit, &QWidget::setEnabled);
    m_birth->setEnabled(false);
    m_fit->setEnabled(false);

    // These items must stay in the order of the CharSource enum.
    m_charSource = new QComboBox(filters);
    m_charSource->setObjectName(QStringLiteral("精选_字库"));
    m_charSource->addItems({QStringLiteral("精选字库"), QStringLiteral("只用自选字"),
                            QStringLiteral("精选字库加自选字"), QStringLiteral("生成器全部字库")});
    m_chars = new QLineEdit(filters);
    m_chars->setObjectName(QStringLiteral("精选_自选字"));
    m_chars->setPlaceholderText(QStringLiteral("输入或粘贴想用的字"));
    m_minScore = new QSpinBox(filters);
    m_minScore->setObjectName(QStringLiteral("精选_最低分"));
    m_minScore->setRange(0, 100);
    m_minScore->setValue(80);
    m_commonOnly = new QCheckBox(QStringLiteral("只用常用字"), filters);
    m_commonOnly->setObjectName(QStringLiteral("精选_常用字"));
    m_noWarnings = new QCheckBox(QStringLiteral("不要有提示的名字"), filters);
    m_noWarnings->setObjectName(QStringLiteral("精选_无提示"));
    m_fixedChar = new QLineEdit(filters);
    m_fixedChar->setObjectName(QStringLiteral("精选_固定字"));
    m_fixedChar->setMaxLength(1);
    m_fixedChar->setMaximumWidth(50);
    m_fixedPosition = new QComboBox(filters);
    m_fixedPosition->setObjectName(QStringLiteral("精选_固定位置"));
    // Holds index 0 or 1; readOptions moves it to 0 when the name has one character.
    m_fixedPosition->addItems({QStringLiteral("在名字第一个字"), QStringLiteral("在名字第二个字")});
    m_avoid = new QLineEdit(filters);
    m_avoid->setObjectName(QStringLiteral("精选_避开字"));
    m_avoid->setPlaceholderText(QStringLiteral("不想要的字"));

    auto label = [filters](const char* text) { return new QLabel(QString::fromUtf8(text), filters); };
    grid->addWidget(label("姓氏"), 0, 0);
    grid->addWidget(m_surname, 0, 1);
    grid->addWidget(label("性别"), 0, 2);
    grid->addWidget(m_gender, 0, 3);
    grid->addWidget(m_givenLength, 0, 4);
    grid->addWidget(m_useBirth, 0, 5);
    grid->addWidget(m_birth, 0, 6);
    grid->addWidget(m_fit, 0, 7, 1, 2);
    grid->addWidget(m_favourable, 0, 9);
    grid->addWidget(label("用字"), 1, 0);
    grid->addWidget(m_charSource, 1, 1, 1, 2);
    grid->addWidget(m_chars, 1, 3, 1, 4);
    m_chars->setMinimumWidth(320);
    grid->addWidget(label("最低分"), 1, 7);
    grid->addWidget(m_minScore, 1, 8);
    grid->addWidget(m_commonOnly, 2, 0, 1, 2);
    grid->addWidget(m_noWarnings, 2, 2, 1, 2);
    grid->addWidget(label("固定字"), 2, 4);
    auto* fixed = new QHBoxLayout;
    fixed->addWidget(m_fixedChar);
    fixed->addWidget(m_fixedPosition);
    grid->addLayout(fixed, 2, 5);
    grid->addWidget(label("避开"), 2, 6);
    grid->addWidget(m_avoid, 2, 7, 1, 3);
    m_feel = new QComboBox(filters);
    m_feel->setObjectName(QStringLiteral("精选_字感"));
    m_feel->addItems(
        {QStringLiteral("字感不限"), QStringLiteral("偏男孩的字"), QStringLiteral("偏女孩的字")});
    m_feel->setToolTip(QStringLiteral("只用读来像男孩名或女孩名的字，以及男女皆宜的字"));
    m_avoidZodiac = new QCheckBox(QStringLiteral("避开生肖忌用的部首"), filters);
    m_avoidZodiac->setObjectName(QStringLiteral("精选_避生肖"));
    m_avoidZodiac->setToolTip(QStringLiteral("按出生时间的生肖；生肖用字是民间习俗，并无科学依据"));
    m_vary = new QCheckBox(QStringLiteral("前30名用字多样"), filters);
    m_vary->setObjectName(QStringLiteral("精选_多样"));
    m_vary->setChecked(true);
    m_vary->setToolTip(QStringLiteral("前30个名字里，每个字作名字首字或末字各不超过3次；其余名字仍在表中"));
    grid->addWidget(m_feel, 3, 0, 1, 2);
    grid->addWidget(m_avoidZodiac, 3, 2, 1, 2);
    grid->addWidget(m_vary, 3, 4);
    grid->setColumnStretch(9, 1);

    m_start = actionButton(QStringLiteral("开始精选"), QStringLiteral("按钮精选"), this);
    m_start->setDefault(true);
    ui::setEnterAction(*filters, *m_start);  // Enter in the conditions starts the search
    m_counts = new QLabel(this);
    m_counts->setObjectName(QStringLiteral("精选_计数"));
    connect(m_start, &QPushButton::clicked, this, &NameFinderWindow::startSearch);

    m_model = new FinderTableModel(this);
    m_sorted = new QSortFilterProxyModel(this);
    m_sorted->setSourceModel(m_model);
    // Sorting uses kSortRole, so score, strokes, fit and warnings order by number instead of by
    // text.
    m_sorted->setSortRole(FinderTableModel::kSortRole);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("精选_名字表"));
    m_table->setModel(m_sorted);
    m_table->setSortingEnabled(true);
    m_table->sortByColumn(-1, Qt::DescendingOrder);  // the finder's own ranking until a header is clicked
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setAlternatingRowColors(true);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->setDefaultSectionSize(24);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    // Because selection is by whole rows, a double-click has already selected the clicked row, and
    // the report opens for the first selected name.
    connect(m_table, &QTableView::doubleClicked, this, [this] { openReportOfSelected(); });

    auto* report = actionButton(QStringLiteral("名字评分"), QStringLiteral("精选_名字评分"), this);
    auto* save = actionButton(QStringLiteral("加入自选"), QStringLiteral("精选_加入自选"), this);
    auto* copy = actionButton(QStringLiteral("复制"), QStringLiteral("精选_复制"), this);
    auto* compare = actionButton(QStringLiteral("比较"), QStringLiteral("精选_比较"), this);
    auto* exportButton = actionButton(QStringLiteral("导出"), QStringLiteral("精选_导出"), this);
    connect(report, &QPushButton::clicked, this, &NameFinderWindow::openReportOfSelected);
    connect(save, &QPushButton::clicked, this, &NameFinderWindow::saveSelected);
    connect(copy, &QPushButton::clicked, this, &NameFinderWindow::copySelected);
    connect(compare, &QPushButton::clicked, this, [this] { compareSelected(); });
    connect(exportButton, &QPushButton::clicked, this, &NameFinderWindow::exportTable);
    // The context menu runs the same actions as the buttons, on the current selection.
    connect(m_table, &QTableView::customContextMenuRequested, this, [this](const QPoint& pos) {
        QMenu menu(this);
        menu.addAction(QStringLiteral("名字评分"), this, &NameFinderWindow::openReportOfSelected);
        menu.addAction(QStringLiteral("加入自选"), this, &NameFinderWindow::saveSelected);
        menu.addAction(QStringLiteral("复制"), this, &NameFinderWindow::copySelected);
        menu.addAction(QStringLiteral("比较"), this, [this] { compareSelected(); });
        menu.exec(m_table->viewport()->mapToGlobal(pos));
    });

    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("精选_提示"));
    m_note->setWordWrap(true);

    auto* top = new QHBoxLayout;
    top->addWidget(m_start);
    top->addWidget(m_counts, 1);
    auto* actions = new QHBoxLayout;
    for (QPushButton* button : {report, save, copy, compare, exportButton}) actions->addWidget(button);
    actions->addWidget(m_note, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(filters);
    layout->addLayout(top);
    layout->addWidget(m_table, 1);
    layout->addLayout(actions);
}

// Each birth field is parsed with toInt, and a non-number becomes 0. A month of 0 or 13 makes the
// date invalid, and then the birth box is left unchecked. The fit filter is raised from 不限 to
// 至少补一个 only when the birth is usable, and a choice of 补齐全部 is kept.
void NameFinderWindow::setProfile(const FinderProfile& profile) {
    m_surname->setText(profile.surname);
    m_gender->setCurrentIndex(profile.male ? 0 : 1);
    const QDate date(profile.year.toInt(), profile.month.toInt(), profile.day.toInt());
    const QTime time(profile.hour.toInt(), profile.minute.toInt());
    const bool usable = profile.birthKnown && date.isValid() && time.isValid();
    if (usable) m_birth->setDateTime(QDateTime(date, time));
    m_useBirth->setChecked(usable);
    if (usable && m_fit->currentIndex() == 0) m_fit->setCurrentIndex(1);
}

// On every refusal this shows a red note and returns nullopt, and the field at fault gets focus
// where there is one.
std::optional<FinderOptions> NameFinderWindow::readOptions() {
    FinderOptions o;
    o.surname = fromQString(m_surname->text().trimmed());
    if (Status surname = checkSurname(o.surname); !surname) {
        showNote(QStringLiteral("姓氏：") + QString::fromStdString(surname.error()), true);
        m_surname->setFocus();
        return std::nullopt;
    }
    // Index 0 (单字名) gives 1 and index 1 (双字名) gives 2.
    o.givenLength = m_givenLength->currentIndex() + 1;
    const Gender gender = m_gender->currentIndex() == 0 ? Gender::Male : Gender::Female;
    const std::string typed = fromQString(m_chars->text());
    switch (m_charSource->currentIndex()) {
        case TypedOnly:
            o.chars = typed;
            break;
        case DefaultAndTyped:
            // The typed characters come first and the default set follows them.
            o.chars = typed + defaultFinderChars(gender);
            break;
        case WholePool:
            o.chars = CharacterPools::builtIn().of(gender);
            break;
        default:
            o.chars = defaultFinderChars(gender);
    }
    // This mostly happens with 只用自选字 and an empty field.
    if (o.chars.empty()) {
        showNote(QStringLiteral("请在“用字”框中输入想用的字"), true);
        m_chars->setFocus();
        return std::nullopt;
    }
    o.minScore = m_minScore->value();
    // Birth-based options are filled in only when the box is checked; otherwise they keep
    // FinderOptions' defaults.
    if (m_useBirth->isChecked()) {
        const BirthMomentCheck birth = checkedBirth();
        if (!birth.ok()) {
            showNote(QStringLiteral("出生时间：") + QString::fromStdString(birth.message), true);
            return std::nullopt;
        }
        o.favourable = favourableElementsOfBirth(*birth.moment);
        o.zodiacAnimal = zodiacAnimalOfBirth(*birth.moment);
        o.avoidZodiacClash = m_avoidZodiac->isChecked();
        // Fit combo items map in order: 0 is Off, 1 is AtLeastOne, 2 is All.
        o.fit = m_fit->currentIndex() == 1   ? FitRule::AtLeastOne
                : m_fit->currentIndex() == 2 ? FitRule::All
                                             : FitRule::Off;
    }
    o.commonOnly = m_commonOnly->isChecked();
    o.noWarnings = m_noWarnings->isChecked();
    o.feel = m_feel->currentIndex() == 1   ? GenderFeel::Boy
             : m_feel->currentIndex() == 2 ? GenderFeel::Girl
                                           : GenderFeel::Either;
    o.vary = m_vary->isChecked();
    o.fixedChar = fromQString(m_fixedChar->text().trimmed());
    o.fixedPosition = m_fixedPosition->currentIndex();
    // A single-character name has no second position. For example, givenLength 1 with 在名字第二个字
    // (index 1) gives 1 >= 1, so the position becomes 0.
    if (!o.fixedChar.empty() && o.fixedPosition >= o.givenLength) o.fixedPosition = 0;
    o.avoidChars = fromQString(m_avoid->text());
    return o;
}

// The fields are checked before stopRun(), so invalid input leaves a running search and the
// current table alone.
void NameFinderWindow::startSearch() {
    std::optional<FinderOptions> options = readOptions();
    if (!options) return;
    // The old search is cancelled and joined before m_run and m_worker are replaced, so two
    // workers never run at once.
    stopRun();
    showNote({});
    auto run = std::make_shared<Run>();
    run->options = std::move(*options);
    m_run = run;
    m_counts->setText(QStringLiteral("正在精选……"));
    // The worker captures only the shared Run, a pointer to the table and a copy of the origin
    // lookup, and it never touches widgets. A later setOriginLookup therefore does not affect a
    // running search.
    const SancaiTable* sancai = &m_sancai;
    OriginLookup origin = m_origin;
    m_worker = std::jthread([run, sancai, origin] {
        // The judge is built on the worker thread and used only by it.
        NameJudge judge(*sancai);
        auto found = findNames(run->options, judge, &run->progress);
        if (!found) {
            run->error = found.error();
        } else {
            run->result = std::move(found).value();
            run->explained = explainFound(run->result.names, run->options, judge, origin);
        }
        // This must stay the last write: poll() treats it as permission to read every other field
        // of the Run.
        run->done.store(true, std::memory_order_release);
    });
    m_poll->start();
}

// While the worker runs, this only shows the atomic counters. Once done is seen, finish() takes
// over and the timer stops.
void NameFinderWindow::poll() {
    if (!m_run) return;
    if (m_run->done.load(std::memory_order_acquire)) {
        finish();
        return;
    }
    m_counts->setText(QStringLiteral("已查看 %L1 个名字，符合条件 %L2 个……")
                          .arg(m_run->progress.candidates.load())
                          .arg(m_run->progress.matches.load()));
}

void NameFinderWindow::finish() {
    m_poll->stop();
    // The worker has already set done, so this join only waits for the thread to exit.
    if (m_worker.joinable()) m_worker.join();
    // Moving the Run out makes isSearching() false before searchFinished is emitted.
    std::shared_ptr<Run> run = std::move(m_run);
    // On an error the previous results stay in the table and only the note changes.
    if (!run->error.empty()) {
        m_counts->clear();
        showNote(QString::fromStdString(run->error), true);
        emit searchFinished();
        return;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - run->started).count();
    // Clears any header sort before the reset, so new rows appear in the finder's own ranking, not
    // in the order of the column last clicked.
    m_table->sortByColumn(-1, Qt::DescendingOrder);
    m_model->setNames(std::move(run->explained));
    m_table->resizeColumnsToContents();
    // The meanings and the origins are long: at their own width they would push 提示 out of view.
    // The whole text is in the cell's tooltip and in the comparison.
    constexpr int kMeaningsColumn = 6, kOriginColumn = 7, kLongTextWidth = 300;
    for (int column : {kMeaningsColumn, kOriginColumn}) {
        if (m_table->columnWidth(column) > kLongTextWidth) m_table->setColumnWidth(column, kLongTextWidth);
    }
    m_counts->setText(
        QStringLiteral("%1 个字，共 %L2 个名字，符合条件 %L3 个，按评分列出前 %4 个（用时 %5 秒）")
            .arg(run->result.setSize)
            .arg(run->result.candidates)
            .arg(run->result.matches)
            .arg(m_model->rowCount())
            .arg(seconds, 0, 'f', 2));
    if (m_model->rowCount() == 0) showNote(QStringLiteral("没有符合条件的名字，可以放宽条件再试"));
    emit searchFinished();
}

// Sets the cancel flag and then blocks until the worker returns. It is safe to call when nothing
// runs, since each step checks first.
void NameFinderWindow::stopRun() {
    if (m_run) m_run->progress.cancel = true;
    if (m_worker.joinable()) m_worker.join();
    m_run.reset();
    if (m_poll) m_poll->stop();
}

std::vector<NameExplanation> NameFinderWindow::selectedNames() const {
    std::vector<NameExplanation> names;
    // selectedRows gives proxy indexes in no fixed order. Sorting by proxy row gives the shown
    // order, and each index is mapped to its source row to find the name.
    QModelIndexList rows = m_table->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    for (const QModelIndex& row : rows) names.push_back(m_model->name(m_sorted->mapToSource(row).row()));
    return names;
}

void NameFinderWindow::openReportOfSelected() {
    const auto names = selectedNames();
    if (names.empty()) {
        showNote(QStringLiteral("请先在表中选一个名字"), true);
        return;
    }
    // Only the first selected name, in shown order, opens a report.
    const NameExplanation& name = names.front();
    emit reportRequested(name.name + scoreTag(name.score()), explanationLines(name));
}

void NameFinderWindow::saveSelected() {
    const auto names = selectedNames();
    if (names.empty()) {
        showNote(QStringLiteral("请先在表中选要加入自选的名字"), true);
        return;
    }
    QStringList notes;
    // m_saveName runs once per selected name, and its notes are joined with spaces, one per name.
    for (const NameExplanation& name : names) notes << m_saveName(name.name);
    showNote(notes.join(QLatin1Char(' ')));
}

void NameFinderWindow::copySelected() {
    const auto names = selectedNames();
    if (names.empty()) {
        showNote(QStringLiteral("请先在表中选要复制的名字"), true);
        return;
    }
    QStringList lines;
    for (const NameExplanation& name : names) lines << toQString(name.name);
    QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
    showNote(QStringLiteral("已复制 %1 个名字").arg(lines.size()));
}

CompareView* NameFinderWindow::compareSelected() {
    const auto names = selectedNames();
    // Fewer than two or more than four names gives a note with the current count and returns
    // nullptr.
    if (names.size() < 2 || names.size() > 4) {
        showNote(
            QStringLiteral("比较需要选中二到四个名字（按住 Ctrl 点选），现在选了 %1 个").arg(names.size()),
            true);
        return nullptr;
    }
    // Only one comparison is open at a time. WA_DeleteOnClose deletes the dialog after closing,
    // and the QPointer then reads null.
    if (m_compare) m_compare->close();
    m_compare = new CompareView(names, this);
    m_compare->setAttribute(Qt::WA_DeleteOnClose);
    m_compare->show();
    return m_compare;
}

void NameFinderWindow::exportTable() {
    if (m_model->rowCount() == 0) {
        showNote(QStringLiteral("表中还没有名字可以导出"), true);
        return;
    }
    // With no asker set, this acts as if the user cancelled.
    const std::optional<QString> path = m_askExportPath ? m_askExportPath() : std::nullopt;
    if (!path) return;
    // The table's shown order is the file's order.
    std::vector<NameExplanation> shown;
    for (int row = 0; row < m_sorted->rowCount(); ++row)
        shown.push_back(m_model->name(m_sorted->mapToSource(m_sorted->index(row, 0)).row()));
    // A workbook unless the user chose a .csv file.
    const bool csv = path->endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive);
    const std::filesystem::path file = path->toStdString();
    // The choice of writer rests only on the .csv suffix; any other name, or no suffix, gets a
    // workbook.
    const Status written = csv ? writeFinderCsv(file, shown) : writeFinderWorkbook(file, shown);
    if (written) {
        showNote(QStringLiteral("已导出 %1 个名字：%2").arg(shown.size()).arg(*path));
    } else {
        showNote(QStringLiteral("导出失败，文件未能写入：%1（%2）")
                     .arg(*path, QString::fromStdString(written.error())),
                 true);
    }
}

// The chart's favourable elements beside the birth moment, so the fit filter says what it means.
void NameFinderWindow::showFavourable() {
    // With the box unchecked the label is cleared. An invalid birth moment also clears it instead
    // of showing a message.
    if (!m_useBirth->isChecked()) {
        m_favourable->clear();
        return;
    }
    const BirthMomentCheck birth = checkedBirth();
    m_favourable->setText(birth.ok()
                              ? QStringLiteral("八字喜用：") +
                                    toQString(elementsText(favourableElementsOfBirth(*birth.moment), " "))
                              : QString());
}

// The birth editor's moment, checked as the profile's boxes are.
BirthMomentCheck NameFinderWindow::checkedBirth() const {
    const QDateTime birth = m_birth->dateTime();
    // The editor shows no seconds, so they are always passed as 0.
    return checkBirthMoment(CivilDateTime{birth.date().year(), birth.date().month(), birth.date().day(),
                                          birth.time().hour(), birth.time().minute(), 0});
}

void NameFinderWindow::showNote(const QString& text, bool problem) {
    // A problem note is shown in red; any other note clears the style, which resets that colour.
    m_note->setStyleSheet(problem ? QStringLiteral("color: #c03020;") : QString());
    m_note->setText(text);
}

}  // namespace nwb::ui
