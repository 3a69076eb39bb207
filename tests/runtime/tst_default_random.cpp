#include "runtime/default_random_source.h"

#include <QTest>

#include <vector>

// The default generator: every draw in [0, 1), and the whole period before a repeat.
class tst_DefaultRandom : public QObject {
    Q_OBJECT
private slots:
    void fullPeriodInRange();
};

void tst_DefaultRandom::fullPeriodInRange() {
    rt::DefaultRandomSource random;
    constexpr std::size_t period = std::size_t(1) << 24;
    std::vector<bool> drawn(period);
    float lowest = 1, highest = 0;
    for (std::size_t i = 0; i < period; ++i) {
        const float r = random.next();
        if (!(r >= 0.0f && r < 1.0f))
            QFAIL(qPrintable(QStringLiteral("draw %1 is %2").arg(i).arg(double(r), 0, 'g', 9)));
        const auto slot = static_cast<std::size_t>(r * float(period));
        if (drawn[slot])
            QFAIL(qPrintable(QStringLiteral("draw %1 repeats %2").arg(i).arg(double(r))));
        drawn[slot] = true;
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    // Every multiple of 2^-24 came once: the largest is the float just below 1.
    QCOMPARE(lowest, 0.0f);
    QCOMPARE(highest, 1.0f - 1.0f / float(period));
    // A new generator starts the same sequence again.
    rt::DefaultRandomSource again, first;
    for (int i = 0; i < 3; ++i)
        QCOMPARE(again.next(), first.next());
}

QTEST_APPLESS_MAIN(tst_DefaultRandom)
#include "tst_default_random.moc"
