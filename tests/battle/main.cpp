// The battle suites run in one executable, one Qt Test class per concern.
#include <QApplication>
#include <QTest>

#include "support/suite_runner.h"

std::unique_ptr<QObject> makeBattleScreenTests();
std::unique_ptr<QObject> makeBattleTurnTests();
std::unique_ptr<QObject> makeBattleVictoryTests();
std::unique_ptr<QObject> makeBattleItemTests();
std::unique_ptr<QObject> makeBattleSpellTests();

int main(int argc, char** argv) {
    // Must exist before the suites are made and outlive them, because widgets need a living
    // application object.
    QApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    std::vector<std::unique_ptr<QObject>> suites;
    // The list holds function pointers, so the suites are built here in this order, before the
    // first one runs.
    for (auto make : {makeBattleScreenTests, makeBattleTurnTests, makeBattleVictoryTests, makeBattleItemTests,
                      makeBattleSpellTests})
        suites.push_back(make());
    return testing::runSuites(argc, argv, suites);
}
