// The keep box: group box 分组框13 "自选列表" with the rich-text box 超级编辑框1, where the user
// collects the result entries worth keeping. Each entry kept is saved in mz too; a name deleted
// from mz leaves the box.
#pragma once

#include <QGroupBox>

#include <string>
#include <string_view>
#include <vector>

#include "knowledge/result.h"

class QTextEdit;

namespace nwb::ui {

class KeepBox final : public QGroupBox {
    Q_OBJECT

public:
    explicit KeepBox(QWidget* parent = nullptr);

    // keepInBox: when no line of the box holds the entry now, inserts a line break and the
    // entry at the insertion point, size 10, red when its tag reads 100, blue otherwise. False
    // when the box already shows it and nothing changed. The box itself is what counts: an entry
    // the user deleted from it by hand can be kept again.
    bool keepInBox(std::string_view entry);

    // Takes out every line that is an entry of the name (the name before its score tag), so the
    // box shows no name that was deleted from the saved list. Other lines stay.
    void forget(std::string_view name);

    // The names of the lines that are entries (a name and its score tag), top to bottom.
    std::vector<std::string> keptNames() const;

    // Whether a line of the box, blanks around it ignored, is the entry.
    bool holds(std::string_view entry) const;

    // The box's plain text as the GBK bytes of the exported file, lines separated by CR LF, empty
    // lines at its start left out. Whatever the user typed into the box is included. Fails, naming
    // the first such character and its line, when the box holds a character GBK cannot hold (such
    // as 𬌗): the file would otherwise show "?" in its place, and the user would lose the name.
    Result<std::string> exportText() const;

    QTextEdit& editor() const { return *m_editor; }

private:
    QTextEdit* m_editor;
};

// The score an entry's tag shows (splitTaggedName); 0 when it has no readable tag.
double tagScore(std::string_view entry);

}  // namespace nwb::ui
