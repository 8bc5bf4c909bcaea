#pragma once
// The suites of the field menu, run one after another by one executable.
#include <QObject>
#include <memory>

std::unique_ptr<QObject> makeStatusMenuTests();
std::unique_ptr<QObject> makeShopTests();
std::unique_ptr<QObject> makeTalkTests();
std::unique_ptr<QObject> makeSaveFileTests();
