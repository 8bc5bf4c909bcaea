#pragma once
// A world screen outside the game: offscreen, silent, on the test fixture maps.
#include <QApplication>
#include <memory>

class Form1;

struct BenchWorld {
    BenchWorld(int& argc, char** argv);
    std::unique_ptr<QApplication> app;
    Form1* world = nullptr;
};
