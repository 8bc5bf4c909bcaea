#pragma once
#include <QImage>
#include <QPushButton>
#include <QWidget>

// The full-screen story picture screen: the intro and the ending.
class StoryForm : public QWidget {
    Q_OBJECT
public:
    StoryForm();
    void load() {}
    // The background picture read from a file; a missing or unreadable file leaves it black.
    void setPicture(const QString& file);
    const QImage& backgroundPicture() const { return picture_; }

    QPushButton* beginBut;
    QPushButton* WinButton;

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QImage picture_;
};
