#pragma once
// The shop frame `BuyMen`, opened at the shop counter.
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>

class ShopFrame : public QFrame {
    Q_OBJECT
public:
    explicit ShopFrame(QWidget* parent);

    QLabel* Label1;
    std::array<QRadioButton*, 12> Option;  // Option1..Option12 (object names), by ShopTable row - 1
    QLabel* BiGPL;
    QPushButton* Command7;  // "Buy"
    QPushButton* Command8;  // "Nothing"
};

// Sells the selected row when GP and its requirement allow; otherwise does nothing at all.
void BuyItem();
