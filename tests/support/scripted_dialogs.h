#pragma once
// A stand-in for the dialogs that records every dialog asked for and answers from a queue, so
// that no test blocks on a real modal dialog.
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include "platform/dialogs.h"

class ScriptedDialogs : public Dialogs {
public:
    struct Asked {
        QString kind;  // "message", "question", "open", "save"
        QString text;  // the message or question, or the filter of a file dialog
        QString title;
        QPointer<QWidget> owner;  // the screen that asked
    };

    void message(QWidget* owner, const QString& text, const QString& title = {}) override;
    bool question(QWidget* owner, const QString& text, const QString& title) override;
    QString openFile(QWidget* owner, const QString& filter) override;
    QString saveFile(QWidget* owner, const QString& filter) override;

    // Answers are taken in order: a bool for a question, a QString for a file dialog.
    // An empty queue answers No and cancel.
    QList<QVariant> answers;
    QList<Asked> asked;
    QStringList messages() const;  // the texts of the message boxes shown, in order
};
