#include <QApplication>

#include "shell/screens.h"
#include "shell/title_menu.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quillonmere I");
    MMenu& title = screens::get<MMenu>();
    title.showMaximized();
    return app.exec();
}
