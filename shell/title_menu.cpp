#include "shell/title_menu.h"

#include <QCloseEvent>

#include "battle/battle.h"
#include "field/field.h"
#include "platform/dialogs.h"
#include "shell/music.h"
#include "shell/pictures.h"
#include "shell/program.h"
#include "shell/screens.h"
#include "shell/shell.h"
#include "shell/ui.h"
#include "world/form1.h"

namespace {
// A borderless picture that answers a click; without a picture, an invisible click area.
QPushButton* pictureButton(QWidget* parent, const char* name, QRect geometry, bool withPicture = true) {
    // The name serves twice, as the object name and as the picture's file name in the "title"
    // folder, so renaming a button also means renaming its picture.
    QPushButton* b = button(parent, name, {}, geometry);
    b->setFlat(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setCursor(Qt::PointingHandCursor);
    if (withPicture) {
        b->setIcon(pixmap("title", name));
        // Without this the icon would be drawn at the style's small default size instead of
        // filling the button.
        b->setIconSize(geometry.size());
        b->setStyleSheet("QPushButton { border: none; background: black; padding: 0; }");
    } else {
        // A transparent background lets the picture behind the click area show through.
        b->setStyleSheet("QPushButton { border: none; background: transparent; }");
    }
    return b;
}

QLabel* pictureLabel(QWidget* parent, const char* name, QRect geometry) {
    QLabel* l = label(parent, name, {}, geometry);
    l->setPixmap(pixmap("title", name));
    return l;
}
}  // namespace

MMenu::MMenu() {
    setObjectName("MMenu");
    setWindowTitle("Quillonmere I");
    paintBlack(this);
    resize(800, 600);

    // Created back to front, so that each control lies in front of the ones before it.
    Title = pictureLabel(this, "Title", {192, 8, 476, 78});

    Frame1 = frame(this, "Frame1", {232, 88, 329, 201});
    BeginBut = pictureButton(Frame1, "BeginBut", {112, 16, 89, 31});
    HelpBut = pictureButton(Frame1, "HelpBut", {120, 112, 89, 31});
    QuitBut = pictureButton(Frame1, "QuitBut", {112, 144, 89, 31});
    ConBut = pictureButton(Frame1, "ConBut", {48, 80, 213, 30});
    ConBut->hide();
    LoadSave = pictureButton(Frame1, "LoadSave", {64, 48, 179, 30});

    Frame2 = frame(this, "Frame2", {232, 88, 329, 201});
    Image6 = pictureLabel(Frame2, "Image6", {56, 16, 179, 146});
    SlayerBut = pictureButton(Frame2, "SlayerBut", {56, 88, 201, 25}, false);
    TheifBut = pictureButton(Frame2, "TheifBut", {56, 56, 193, 25}, false);
    MagessaBut = pictureButton(Frame2, "MagessaBut", {56, 24, 193, 33}, false);
    Frame2->hide();

    connect(BeginBut, &QPushButton::clicked, this, [this] { Frame2->show(); });
    connect(LoadSave, &QPushButton::clicked, this, [] { LoadGameFromTitle(); });
    connect(ConBut, &QPushButton::clicked, this, [] { ReturnToWorld(); });
    connect(QuitBut, &QPushButton::clicked, this, [this] {
        if (dialogs().question(this, "Quit?", "Quillonmere I")) EndProgram();
    });
    // HELP does nothing.
    connect(MagessaBut, &QPushButton::clicked, this, [] { ChooseClass(1); });
    connect(TheifBut, &QPushButton::clicked, this, [] { ChooseClass(2); });
    connect(SlayerBut, &QPushButton::clicked, this, [] { ChooseClass(3); });
}

// Runs once, when screens::get creates the title, so merely showing the title again does not
// restart its music.
void MMenu::load() { PlayMusic("title.mid"); }

// Closing the title window ends the whole program, whatever else is open.
void MMenu::closeEvent(QCloseEvent* e) {
    // Matters when an installed ending returns: the ignored event keeps the window open. The
    // built-in ending never comes back here.
    e->ignore();
    EndProgram();
}

void offerBackToGame(bool offered) {
    if (MMenu* title = screens::find<MMenu>()) title->ConBut->setVisible(offered);
}

void ReturnToTitle() {
    PlayMusic("title.mid");
    MMenu& title = screens::get<MMenu>();
    if (title.isHidden()) showMaximizedOnDisplay(&title);
    title.raise();
    closeBattleScreen();
    screens::close<Form1>();
    // The world screen is gone, so the title offers no way back to it.
    offerBackToGame(false);
    // The screens that had the keyboard are gone; the title takes it rather than leaving the
    // window manager to pick one.
    title.activateWindow();
}
