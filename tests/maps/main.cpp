// The map suites in one program: the map sources and their compiler, and the shipped world.
#include <QApplication>

int runMapSourceTests(int argc, char** argv);
int runWorldMapTests(int argc, char** argv);

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int failed = 0;
    for (auto run : {runMapSourceTests, runWorldMapTests}) failed += run(argc, argv);
    return failed;
}
