// The world suites in one program: map files, painting, movement and the world screen.
#include <QApplication>

#include "support/suite_runner.h"

std::unique_ptr<QObject> makeMapFileTests();
std::unique_ptr<QObject> makeMapPaintingTests();
std::unique_ptr<QObject> makeMovementTests();
std::unique_ptr<QObject> makeWorldScreenTests();

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::vector<std::unique_ptr<QObject>> suites;
    for (auto make : {makeMapFileTests, makeMapPaintingTests, makeMovementTests, makeWorldScreenTests})
        suites.push_back(make());
    return testing::runSuites(argc, argv, suites);
}
