#pragma once
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

// The name entry: a small modeless window over the title.
class CharNFrm : public QWidget {
    Q_OBJECT
public:
    CharNFrm();
    void load() {}

    QLabel* Label1;
    QLineEdit* Text1;
    QPushButton* Command1;  // "OK", the default button

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};
