#include <QTest>

#include "shell/game_state.h"
#include "shell/music.h"
#include "support/test_support.h"

class TestShell : public QObject {
    Q_OBJECT
private slots:
    void init() { testing::cleanWorld(); }
    void startsZeroed() {
        QCOMPARE(int(GameState.HP), 0);
        QVERIFY(GameState.HeroName.isEmpty());
    }
};

QTEST_MAIN(TestShell)
#include "test_shell.moc"
