// The keep box: group box 分组框13 "自选列表" with the rich-text box 超级编辑框1, where the user
// collects the result entries worth keeping. Each entry kept is saved in mz too; a name deleted
// from mz leaves the box.
#pragma once

#include <QGroupBox>

#include <string>
#include <string_view>
#include <vector>

class QTextEdit;

namespace nwb::ui {

class KeepBox final : public QGroupBox {
    Q_OBJECT

public:
    explicit KeepBox(QWidget* parent = nullptr);

    // keepInBox: when no line of the box holds the entry (GBK) now, inserts a line break and the
    // entry at the insertion point, size 10, red when its tag reads 100, blue otherwise. False
    // when the box already shows it and nothing changed. The box itself is what counts: an entry
    // the user deleted from it by hand can be kept again.
    bool keepInBox(std::string_view gbkEntry);

    // Takes out every line that is an entry of the name (GBK; the name before its score tag), so
    // the box shows no name that was deleted from the saved list. Other lines stay.
    void forget(std::string_view gbkName);

    // The names (GBK) of the lines that are entries (a name and its score tag), top to bottom.
    std::vector<std::string> keptNames() const;

    // Whether a line of the box, blanks around it ignored, is the entry (GBK).
    bool holds(std::string_view gbkEntry) const;

    // The box's plain text as GBK (a character GBK cannot hold becomes "?"), lines separated by
    // CR LF, ready to be written to a text file, empty lines at its start left out. Whatever the
    // user typed into the box is included.
    std::string exportText() const;

    QTextEdit& editor() const { return *m_editor; }

private:
    QTextEdit* m_editor;
};

// The score an entry's tag shows (splitTaggedName); 0 when it has no readable tag.
double tagScore(std::string_view gbkEntry);

}  // namespace nwb::ui
