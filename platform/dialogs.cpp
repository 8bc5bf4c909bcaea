#include "platform/dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>

namespace {
// A modal box takes the keyboard; afterwards the window and control that had it get it back,
// also where no window manager hands the focus back by itself.
class FocusReturn {
public:
    FocusReturn() : window_(QApplication::activeWindow()), focus_(QApplication::focusWidget()) {}
    ~FocusReturn() {
        if (window_) window_->activateWindow();
        if (focus_) focus_->setFocus();
    }

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> focus_;
};

class RealDialogs : public Dialogs {
public:
    void message(const QString& text, const QString& title) override {
        FocusReturn back;
        QMessageBox box(QMessageBox::NoIcon, title.isEmpty() ? kAppTitle : title, text, QMessageBox::Ok,
                        QApplication::activeWindow());
        box.exec();
    }
    bool question(const QString& text, const QString& title) override {
        FocusReturn back;
        QMessageBox box(QMessageBox::Question, title.isEmpty() ? kAppTitle : title, text,
                        QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
        return box.exec() == QMessageBox::Yes;
    }
    QString openFile(const QString& filter) override { return run(filter, QFileDialog::AcceptOpen); }
    QString saveFile(const QString& filter) override { return run(filter, QFileDialog::AcceptSave); }

private:
    static QString run(const QString& filter, QFileDialog::AcceptMode mode) {
        FocusReturn back;
        QFileDialog dlg(QApplication::activeWindow(), {}, QDir::currentPath(), toolkitFilter(filter));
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
void setDialogs(Dialogs* d) { current = d ? d : &realDialogs; }

void ScriptedDialogs::message(const QString& text, const QString& title) {
    asked.append({"message", text, title.isEmpty() ? kAppTitle : title});
}

bool ScriptedDialogs::question(const QString& text, const QString& title) {
    asked.append({"question", text, title.isEmpty() ? kAppTitle : title});
    return !answers.isEmpty() && answers.takeFirst().toBool();
}

QString ScriptedDialogs::openFile(const QString& filter) {
    asked.append({"open", filter, {}});
    return answers.isEmpty() ? QString() : answers.takeFirst().toString();
}

QString ScriptedDialogs::saveFile(const QString& filter) {
    asked.append({"save", filter, {}});
    return answers.isEmpty() ? QString() : answers.takeFirst().toString();
}

QStringList ScriptedDialogs::messages() const {
    QStringList out;
    for (const Asked& a : asked)
        if (a.kind == "message") out << a.text;
    return out;
}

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
