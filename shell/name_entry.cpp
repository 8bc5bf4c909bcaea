#include "shell/name_entry.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "shell/screens.h"
#include "shell/shell.h"
#include "shell/title_menu.h"
#include "shell/ui.h"

CharNFrm::CharNFrm() : QWidget(screens::find<MMenu>(), Qt::Dialog) {
    setObjectName("CharNFrm");
    setWindowTitle("Enter Name");
    setFixedSize(179, 79);
    move(251, 235);  // the window's own corner, title bar included, as a window is placed
    Label1 = label(this, "Label1", "Enter Your Name:", {0, 0, 121, 17});
    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    Text1->setGeometry(0, 24, 177, 19);
    Command1 = button(this, "Command1", "OK", {56, 48, 65, 25});
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, [] { ConfirmName(); });
    setFocusProxy(Text1);
    Text1->setFocus();
}

// Enter anywhere in the window presses OK (the text box passes Enter on to its window).
void CharNFrm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        Command1->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

// Closing the window drops what was typed and changes nothing else.
void CharNFrm::closeEvent(QCloseEvent* e) {
    e->ignore();
    screens::close<CharNFrm>();
}
