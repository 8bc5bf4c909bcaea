#pragma once
// Message boxes and file dialogs behind one narrow interface, so that tests can answer them
// from a script instead of blocking on a real modal dialog.
#include <QString>

class QWidget;

// The title a message box shows when it is given none.
inline const QString kAppTitle = QStringLiteral("VELK");

// Every dialog belongs to the screen that asks for it (owner): it opens over that screen, and
// when it closes that screen and the control that had the keyboard get it back, whatever the
// window manager would hand the focus to. A null owner stands for the window that has the
// keyboard at the time.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A message with an OK button; an empty title shows the application's title.
    virtual void message(QWidget* owner, const QString& text, const QString& title = {}) = 0;
    // A Yes/No question: true for Yes.
    virtual bool question(QWidget* owner, const QString& text, const QString& title) = 0;
    // File dialogs with a filter such as "Map Files(*.WMP)| *.WMP"; an empty text when cancelled.
    virtual QString openFile(QWidget* owner, const QString& filter) = 0;
    virtual QString saveFile(QWidget* owner, const QString& filter) = 0;
};

// The dialogs in use: the real ones unless a test installed others.
Dialogs& dialogs();
// Installs d (not owned), or the real dialogs again for nullptr.
void setDialogs(Dialogs* d);

// Turns a filter "Description(*.EXT)| *.EXT", or several such pairs joined by "|", into the
// toolkit's form, matching either case.
QString toolkitFilter(const QString& filter);
