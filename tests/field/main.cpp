/*
 * Runs the field suites one after another under one QApplication and returns 1 if any test failed,
 * otherwise 0.
 */
#include <QApplication>
#include <QTest>

#include "field_suites.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int failures = 0;
    for (auto make : {makeStatusMenuTests, makeShopTests, makeTalkTests, makeSaveFileTests}) {
        const std::unique_ptr<QObject> suite = make();
        failures += QTest::qExec(suite.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
