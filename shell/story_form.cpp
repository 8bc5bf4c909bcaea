/*
 * Shows a picture over the whole display for the intro and the ending, and brings up the world
 * screen. Both openings switch the music, fetch the same single StoryForm, then set its picture
 * and leave one of its two overlapping buttons visible. That button decides where the player goes
 * next.
 */
#include "shell/story_form.h"

#include <QKeyEvent>
#include <QPainter>

#include "battle/battle.h"
#include "shell/music.h"
#include "shell/screens.h"
#include "shell/shell.h"
#include "shell/ui.h"
#include "world/form1.h"

StoryForm::StoryForm() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName("StoryForm");
    paintBlack(this);
    setFocusPolicy(Qt::StrongFocus);
    beginBut = button(this, "beginBut", "X", {776, 0, 17, 17});
    WinButton = button(this, "WinButton", "X", {776, 0, 17, 17});
    beginBut->setDefault(true);  // looks the part; keyPressEvent gives Enter to it
    // The screen itself keeps the keyboard: Enter leads on from the intro, any other key closes.
    beginBut->setFocusPolicy(Qt::NoFocus);
    WinButton->setFocusPolicy(Qt::NoFocus);
    beginBut->hide();
    WinButton->hide();
    connect(beginBut, &QPushButton::clicked, this, [] { LeaveIntro(); });
    connect(WinButton, &QPushButton::clicked, this, [] { screens::close<StoryForm>(); });
}

void StoryForm::setPicture(const QString& file) {
    picture_ = QImage(file);  // a missing or unreadable picture leaves the screen black
    update();
}

void StoryForm::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    // Drawn unscaled from the top left corner; the display beyond the picture stays black.
    if (!picture_.isNull()) p.drawImage(0, 0, picture_);
}

void StoryForm::keyPressEvent(QKeyEvent* e) {
    // The ending hides beginBut, so Enter falls through there and closes the screen.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && beginBut->isVisible()) {
        beginBut->click();
        return;
    }
    screens::close<StoryForm>();
}

namespace {
// A screen that is still open is reused with its old picture and buttons, so callers must set all
// three.
StoryForm& openStoryScreen() {
    StoryForm& s = screens::get<StoryForm>();
    showFullScreenOnDisplay(&s);
    s.raise();
    s.activateWindow();
    s.setFocus();
    return s;
}

void showWorldScreen() {
    // The first call creates and loads the world, after ConfirmName has filled in the hero; later
    // calls bring the existing one forward.
    Form1& world = screens::get<Form1>();
    showFullScreenOnDisplay(&world);
    world.raise();
    world.activateWindow();
    world.takeFocus();
}
}  // namespace

void ShowIntro() {
    PlayMusic("Begin.mid");
    StoryForm& s = openStoryScreen();
    s.setPicture("Begin.Jpg");
    s.beginBut->show();
    s.WinButton->hide();
}

void ShowEnding() {
    PlayMusic("End.mid");
    StoryForm& s = openStoryScreen();
    s.setPicture("Win.Jpg");
    s.WinButton->show();
    s.beginBut->hide();
    screens::close<Form1>();
    closeBattleScreen();
    // ReturnToWorld would create a new world now that the old one is closed.
    offerBackToGame(false);
}

void LeaveIntro() {
    showWorldScreen();
    screens::close<StoryForm>();
}

void ReturnToWorld() { showWorldScreen(); }
