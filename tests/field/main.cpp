// The field suites in one program: status menu, shop, talk and save files.
#include <QApplication>

#include "field_suites.h"
#include "support/suite_runner.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::vector<std::unique_ptr<QObject>> suites;
    for (auto make : {makeStatusMenuTests, makeShopTests, makeTalkTests, makeSaveFileTests}) suites.push_back(make());
    return testing::runSuites(argc, argv, suites);
}
