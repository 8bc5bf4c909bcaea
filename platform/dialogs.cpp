#include "platform/dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>

namespace {
// A modal dialog takes the keyboard; afterwards the screen that asked and the control that had
// the keyboard in it get it back. The window manager alone would hand the focus to whichever
// window it picks (the title, behind everything), and the window active when the dialog was
// asked for may be none at all: the one closed just before (a file dialog, the overwrite
// question) has taken the keyboard with it.
class FocusReturn {
public:
    explicit FocusReturn(QWidget* owner) {
        QWidget* window = owner ? owner->window() : QApplication::activeWindow();
        if (!window) {
            if (QWidget* focus = QApplication::focusWidget()) window = focus->window();
        }
        if (window && !window->isVisible()) window = nullptr;  // a screen not shown yet holds no dialog
        window_ = window;
        if (window) {
            QWidget* focus = QApplication::focusWidget();
            focus_ = focus && focus->window() == window ? focus : window->focusWidget();
        }
    }
    ~FocusReturn() {
        if (!window_ || !window_->isVisible()) return;
        window_->raise();
        window_->activateWindow();
        if (focus_ && focus_->isVisible() && focus_->window() == window_)
            focus_->setFocus(Qt::ActiveWindowFocusReason);
        else
            window_->setFocus(Qt::ActiveWindowFocusReason);
    }
    // The dialog's parent: the asking screen, so that the window manager keeps the dialog in
    // front of it.
    QWidget* parent() const { return window_; }

private:
    // QPointer turns null if its widget is destroyed while the box is open, which is what the
    // destructor tests.
    QPointer<QWidget> window_;
    QPointer<QWidget> focus_;
};

class RealDialogs : public Dialogs {
public:
    void message(QWidget* owner, const QString& text, const QString& title) override {
        FocusReturn back(owner);
        QMessageBox box(QMessageBox::NoIcon, title.isEmpty() ? kAppTitle : title, text, QMessageBox::Ok,
                        back.parent());
        box.exec();
    }
    bool question(QWidget* owner, const QString& text, const QString& title) override {
        FocusReturn back(owner);
        QMessageBox box(QMessageBox::Question, title.isEmpty() ? kAppTitle : title, text,
                        QMessageBox::Yes | QMessageBox::No, back.parent());
        return box.exec() == QMessageBox::Yes;
    }
    QString openFile(QWidget* owner, const QString& filter) override {
        return run(owner, filter, QFileDialog::AcceptOpen);
    }
    QString saveFile(QWidget* owner, const QString& filter) override {
        return run(owner, filter, QFileDialog::AcceptSave);
    }

private:
    static QString run(QWidget* owner, const QString& filter, QFileDialog::AcceptMode mode) {
        FocusReturn back(owner);
        QFileDialog dlg(back.parent(), {}, QDir::currentPath(), toolkitFilter(filter));
        dlg.setAcceptMode(mode);
        dlg.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        dlg.setOption(QFileDialog::DontUseNativeDialog);
        dlg.setOption(QFileDialog::DontConfirmOverwrite, false);
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
        // Names inside the working directory stay relative, as the player would type them;
        // anything else keeps its full path.
        const QString chosen = dlg.selectedFiles().first();
        const QString relative = QDir::current().relativeFilePath(chosen);
        return relative.startsWith(QLatin1String("..")) ? chosen : relative;
    }
};

RealDialogs realDialogs;
Dialogs* current = &realDialogs;
}  // namespace

Dialogs& dialogs() { return *current; }
// Only the pointer is kept, so d must outlive its use here or be replaced first.
void setDialogs(Dialogs* d) { current = d ? d : &realDialogs; }

QString toolkitFilter(const QString& filter) {
    const QStringList parts = filter.split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        const QString pattern = parts[i + 1].trimmed();
        const int paren = description.indexOf('(');
        if (paren >= 0) description = description.left(paren).trimmed();
        const QString upper = pattern.toUpper(), lower = pattern.toLower();
        out << (upper == lower ? QStringLiteral("%1 (%2)").arg(description, upper)
                               : QStringLiteral("%1 (%2 %3)").arg(description, upper, lower));
    }
    return out.isEmpty() ? filter : out.join(";;");
}
