/*
 * Checks that shrinking a failing list of steps ends at exactly the steps the failure needs, and
 * does so in few replays. The failure is simulated by a predicate, so no real run takes place.
 */
#include "tests/reliability/shrinker.h"

#include <QTest>

#include <algorithm>
#include <numeric>

using Steps = std::vector<int>;
Q_DECLARE_METATYPE(Steps)

class tst_Shrinker : public QObject {
    Q_OBJECT
private slots:
    void shrinks_data();
    void shrinks();
};

void tst_Shrinker::shrinks_data() {
    // A failure needs every step of `needed`, in any context.
    QTest::addColumn<int>("length");
    // Must be in ascending order, since the result is compared element by element with it.
    QTest::addColumn<Steps>("needed");
    QTest::newRow("one step at the start") << 50 << Steps{0};
    QTest::newRow("one step at the end") << 50 << Steps{49};
    QTest::newRow("two far apart") << 200 << Steps{3, 170};
    QTest::newRow("three neighbours") << 64 << Steps{31, 32, 33};
    QTest::newRow("whole list") << 4 << Steps{0, 1, 2, 3};
}

void tst_Shrinker::shrinks() {
    QFETCH(int, length);
    QFETCH(Steps, needed);
    Steps all(static_cast<std::size_t>(length));
    std::iota(all.begin(), all.end(), 0);
    // Counts calls of the predicate. For 200 steps the limit below is 1600, where a quadratic
    // search would take about 40000.
    int replays = 0;
    const auto fails = [&](const Steps& candidate) {
        ++replays;
        return std::all_of(needed.begin(), needed.end(), [&](int step) {
            return std::find(candidate.begin(), candidate.end(), step) != candidate.end();
        });
    };
    const Steps shortest = reliability::shrinkSteps(all, fails);
    QCOMPARE(shortest, needed);
    // Quadratic replays would make shrinking a long run useless.
    QVERIFY2(replays < length * 8, qPrintable(QString::number(replays)));
}

QTEST_MAIN(tst_Shrinker)
#include "tst_shrinker.moc"
