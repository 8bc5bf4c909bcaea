// The world suites in one program: map files, painting, movement and the world screen.
#include <QApplication>

int runMapFileTests(int argc, char** argv);
int runMapPaintingTests(int argc, char** argv);
int runMovementTests(int argc, char** argv);
int runWorldScreenTests(int argc, char** argv);

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int failed = 0;
    for (auto run : {runMapFileTests, runMapPaintingTests, runMovementTests, runWorldScreenTests})
        failed += run(argc, argv);
    return failed;
}
