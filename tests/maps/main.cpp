// The map suites in one program: the map sources and their compiler, and the shipped world.
#include <QApplication>

#include "support/suite_runner.h"

std::unique_ptr<QObject> makeMapSourceTests();
std::unique_ptr<QObject> makeWorldMapTests();

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::vector<std::unique_ptr<QObject>> suites;
    for (auto make : {makeMapSourceTests, makeWorldMapTests}) suites.push_back(make());
    return testing::runSuites(argc, argv, suites);
}
