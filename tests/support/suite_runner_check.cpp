// Suites whose failures, added up, wrap to 0 as an exit status (each count is capped at 127:
// 127 + 127 + 2 = 256), beside one suite that passes: the runner must still report a failure.
#include <QCoreApplication>
#include <QTest>

#include "support/suite_runner.h"

class Passing : public QObject {
    Q_OBJECT
private slots:
    void passes_data() {
        QTest::addColumn<int>("n");
        QTest::newRow("once") << 1;
    }
    void passes() { QVERIFY(true); }
};

class Failing : public QObject {
    Q_OBJECT
public:
    explicit Failing(int rows) : rows_(rows) {}
private slots:
    void fails_data() {
        QTest::addColumn<int>("row");
        for (int r = 0; r < rows_; ++r) QTest::addRow("row %d", r) << r;
    }
    void fails() { QFAIL("fails on purpose"); }

private:
    int rows_;
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::vector<std::unique_ptr<QObject>> suites;
    suites.push_back(std::make_unique<Passing>());
    for (int rows : {200, 200, 2}) suites.push_back(std::make_unique<Failing>(rows));
    return testing::runSuites(argc, argv, suites);
}

#include "suite_runner_check.moc"
