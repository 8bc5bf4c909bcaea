#pragma once
// Message boxes and file dialogs behind one narrow interface, so that tests can answer them
// from a script instead of blocking on a real modal dialog.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The title a message box shows when it is given none.
inline const QString kAppTitle = QStringLiteral("VELK");

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A message with an OK button; an empty title shows the application's title.
    virtual void message(const QString& text, const QString& title = {}) = 0;
    // A Yes/No question: true for Yes.
    virtual bool question(const QString& text, const QString& title) = 0;
    // File dialogs with a filter such as "Map Files(*.WMP)| *.WMP"; an empty text when cancelled.
    virtual QString openFile(const QString& filter) = 0;
    virtual QString saveFile(const QString& filter) = 0;
};

// The dialogs in use: the real ones unless a test installed others.
Dialogs& dialogs();
// Installs d (not owned), or the real dialogs again for nullptr.
void setDialogs(Dialogs* d);

// Records every dialog asked for and answers from a queue.
class ScriptedDialogs : public Dialogs {
public:
    struct Asked {
        QString kind;  // "message", "question", "open", "save"
        QString text;  // the message or question, or the filter of a file dialog
        QString title;
    };

    void message(const QString& text, const QString& title = {}) override;
    bool question(const QString& text, const QString& title) override;
    QString openFile(const QString& filter) override;
    QString saveFile(const QString& filter) override;

    // Answers are taken in order: a bool for a question, a QString for a file dialog.
    // An empty queue answers No and cancel.
    QList<QVariant> answers;
    QList<Asked> asked;
    QStringList messages() const;  // the texts of the message boxes shown, in order
};

// Turns a filter "Description(*.EXT)| *.EXT", or several such pairs joined by "|", into the
// toolkit's form, matching either case.
QString toolkitFilter(const QString& filter);
