#pragma once
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

// The title screen: the first screen, alive until the program ends.
class MMenu : public QWidget {
    Q_OBJECT
public:
    MMenu();
    void load();

    QFrame* Frame2;  // the class choice
    QPushButton* MagessaBut;
    QPushButton* TheifBut;
    QPushButton* SlayerBut;
    QLabel* Image6;
    QFrame* Frame1;  // the menu
    QPushButton* LoadSave;
    QPushButton* ConBut;
    QPushButton* QuitBut;
    QPushButton* HelpBut;
    QPushButton* BeginBut;
    QLabel* Title;

protected:
    void closeEvent(QCloseEvent* e) override;
};
