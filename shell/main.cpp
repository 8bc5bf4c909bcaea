#include <QApplication>

#include "shell/screens.h"
#include "shell/title_menu.h"
#include "shell/ui.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quillonmere I");
    MMenu& title = screens::get<MMenu>();
    showMaximizedOnDisplay(&title);
    return app.exec();
}
