/*
 * Creates the Qt application, opens the title screen and runs the event loop.
 */
#include <QApplication>

#include "shell/program.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quillonmere I");
    StartProgram();
    return app.exec();
}
