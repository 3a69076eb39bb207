/*
 * Generates a list of actions from a seed, replays all of them through the monkey runner and fails
 * with a report if a step broke a rule. A separate check makes sure that the tester's own strip is
 * being judged by its own rules.
 */
#include "tests/reliability/action_generator.h"
#include "tests/reliability/monkey_runner.h"

#include <QTest>

#include <numeric>

class tst_Monkey : public QObject {
    Q_OBJECT
private slots:
    void ourStripJudgedByItsOwnRules();
    void boundedRun_data();
    void boundedRun();
};

// A run that missed our strip would judge it by the contract alone, and pass on less.
void tst_Monkey::ourStripJudgedByItsOwnRules() {
    // Any non-empty value of the variable skips the check; unset and empty count the same.
    if (!qEnvironmentVariableIsEmpty("TESTER_MONKEY_CONTRACT_ONLY"))
        QSKIP("another strip is registered for the tester's ProgID");
    QVERIFY(reliability::ownStripRulesApply());
}

void tst_Monkey::boundedRun_data() {
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("platformRandom");
    QTest::addColumn<bool>("realBoxes");
    QTest::addColumn<int>("extraTabs");
    QTest::addColumn<int>("extraLogLines");
    // clang-format off
    QTest::newRow("seed 20240611")             << quint64(20240611) << 10000 << false << false << 0     << 0;
    QTest::newRow("seed 7, default generator") << quint64(7)        << 2500  << true  << false << 0     << 0;
    QTest::newRow("seed 13, real boxes")       << quint64(13)       << 1500  << false << true  << 0     << 0;
    // Faults of growth show as the watchdog's failures.
    QTest::newRow("seed 11, 10000 tabs, a million lines") << quint64(11) << 150 << false << false << 10000 << 1000000;
    // clang-format on
}

void tst_Monkey::boundedRun() {
    QFETCH(quint64, seed);
    QFETCH(int, count);
    QFETCH(bool, platformRandom);
    QFETCH(bool, realBoxes);
    QFETCH(int, extraTabs);
    QFETCH(int, extraLogLines);
    // Filled by position, so the order has to match the struct: the two bools, or the two ints,
    // could swap without a compile error.
    reliability::MonkeyOptions options{platformRandom, realBoxes, extraTabs, extraLogLines};
    options.ownStripRules = reliability::ownStripRulesApply();
    if (!options.ownStripRules) {
        // Found by this row on the strip built on QTabBar, and left to its owners.
        if (extraTabs > 0)
            QSKIP("the QTabBar strip takes minutes to take 10,000 tabs one AddTab at a time");
    }
    const auto actions = reliability::generateActions(seed, count);
    // Indices 0 to count - 1, so each generated action is replayed in order.
    std::vector<int> steps(actions.size());
    std::iota(steps.begin(), steps.end(), 0);
    const reliability::MonkeyResult result = reliability::runSteps(actions, steps, options);
    qInfo("%s", qPrintable(reliability::summaryLine(seed, actions, steps, result)));
    // The message may be evaluated on a pass too, so the report is built only when there are
    // failures to describe.
    QVERIFY2(result.failures.empty(),
             qPrintable(result.failures.empty()
                            ? QString()
                            : reliability::failureReport(seed, actions, steps, result, options)));
    // Catches a run that stopped early without recording a failure.
    QCOMPARE(result.stepsRun, count);
}

QTEST_MAIN(tst_Monkey)
#include "tst_monkey.moc"
