#include "tests/reliability/monkey_runner.h"

#include <QTest>

#include <numeric>

class TestMonkey : public QObject {
    Q_OBJECT
private slots:
    void boundedRun_data();
    void boundedRun();
};

void TestMonkey::boundedRun_data() {
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<int>("count");
    QTest::newRow("seed 20240611") << quint64(20240611) << 10000;
    QTest::newRow("seed 7") << quint64(7) << 2500;
}

void TestMonkey::boundedRun() {
    QFETCH(quint64, seed);
    QFETCH(int, count);
    const auto actions = reliability::generateActions(seed, count);
    std::vector<int> steps(actions.size());
    std::iota(steps.begin(), steps.end(), 0);
    const reliability::MonkeyResult result = reliability::runSteps(actions, steps);
    QVERIFY2(!result.failure,
             qPrintable(result.failure ? reliability::failureReport(seed, actions, steps, result)
                                       : QString()));
    QCOMPARE(result.stepsRun, count);
}

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
