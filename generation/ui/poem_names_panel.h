// The poem-character part of the page "诗词模式": the poem box 编辑框诗内容, the list
// 超级列表框诗词模式 of the names its characters make, and the progress bar 进度条诗词模式. Above it
// stands an area for the poem browser, which puts the chosen poem into the box.
#pragma once

#include <QWidget>

#include <string>

#include "evaluation/sancai.h"
#include "knowledge/result.h"

class QHBoxLayout;
class QPlainTextEdit;

namespace nwb::ui {

class PairedNameList;

class PoemNamesPanel final : public QWidget {
    Q_OBJECT

public:
    // `sancai` is borrowed and must outlive the panel.
    explicit PoemNamesPanel(const SancaiTable& sancai, QWidget* parent = nullptr);

    // The poem box's text (what the browser shows).
    void setPoemText(const QString& text);
    QString poemText() const;

    // The row where the poem browser goes, above the list and its dividing line; a browser that
    // takes the poem box (PoetryBrowser::setPoemBox) leaves it alone in the row.
    QHBoxLayout& browserArea() const { return *m_browserArea; }

    // poemNamesGenerate: the list is emptied and filled, on a worker, with every pair of the
    // characters of the poem in the box that have an element, after `surname`, each name
    // once; PairedNameList::finished follows. Fails, with the list emptied, when the poem holds too
    // many characters.
    Status generate(const std::string& surname);

    QPlainTextEdit& poemBox() const { return *m_poem; }
    PairedNameList& list() const { return *m_list; }

private:
    QHBoxLayout* m_browserArea;
    QPlainTextEdit* m_poem;
    PairedNameList* m_list;
};

}  // namespace nwb::ui
