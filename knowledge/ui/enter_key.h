// The Enter key in the program's windows: Enter on a focused push button presses it, and Enter in
// a form presses the form's main button.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>

namespace nwb::ui {

namespace enter_key_detail {

inline constexpr char kActionProperty[] = "nwbEnterAction";
inline constexpr char kInstalledProperty[] = "nwbEnterKeysInstalled";

class EnterKeys final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        // An open list of a combo box takes its own Enter; text boxes of many lines want new lines.
        if (!widget || QApplication::activePopupWidget() || qobject_cast<QPlainTextEdit*>(widget) ||
            qobject_cast<QTextEdit*>(widget))
            return false;
        if (auto* button = qobject_cast<QPushButton*>(widget)) return press(button);
        for (QWidget* form = widget; form && !form->isWindow(); form = form->parentWidget()) {
            const QVariant action = form->property(kActionProperty);
            if (action.isValid()) return press(qobject_cast<QAbstractButton*>(action.value<QObject*>()));
        }
        return false;
    }

private:
    static bool press(QAbstractButton* button) {
        if (!button || !button->isEnabled() || !button->isVisible()) return false;
        button->click();
        return true;
    }
};

}  // namespace enter_key_detail

// Makes Enter work as described above in every window of the application; once is enough, later
// calls do nothing. Call from the window thread after the QApplication exists.
inline void installEnterKeys() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || app->property(enter_key_detail::kInstalledProperty).toBool()) return;
    app->setProperty(enter_key_detail::kInstalledProperty, true);
    app->installEventFilter(new enter_key_detail::EnterKeys(app));
}

// Enter in `form` or any control inside it (other than a push button, which presses itself, and
// text boxes of many lines) presses `button`, when it is enabled and shown. The button must
// outlive the form or be deleted with it.
inline void setEnterAction(QWidget& form, QAbstractButton& button) {
    form.setProperty(enter_key_detail::kActionProperty, QVariant::fromValue<QObject*>(&button));
}

}  // namespace nwb::ui
