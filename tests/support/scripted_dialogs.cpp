/*
 * Every dialog call first records itself in `asked`, then the ones that return something take the
 * next entry from `answers`, so a dialog answered by default still leaves its record.
 */
#include "support/scripted_dialogs.h"

void ScriptedDialogs::message(QWidget* owner, const QString& text, const QString& title) {
    asked.append({"message", text, title.isEmpty() ? kAppTitle : title, owner});
}

bool ScriptedDialogs::question(QWidget* owner, const QString& text, const QString& title) {
    asked.append({"question", text, title.isEmpty() ? kAppTitle : title, owner});
    // The emptiness test has to come first, because takeFirst() must not be called on an empty
    // list.
    return !answers.isEmpty() && answers.takeFirst().toBool();
}

QString ScriptedDialogs::openFile(QWidget* owner, const QString& filter) {
    asked.append({"open", filter, {}, owner});
    return answers.isEmpty() ? QString() : answers.takeFirst().toString();
}

QString ScriptedDialogs::saveFile(QWidget* owner, const QString& filter) {
    asked.append({"save", filter, {}, owner});
    return answers.isEmpty() ? QString() : answers.takeFirst().toString();
}

QStringList ScriptedDialogs::messages() const {
    QStringList out;
    for (const Asked& a : asked)
        if (a.kind == "message") out << a.text;
    return out;
}
