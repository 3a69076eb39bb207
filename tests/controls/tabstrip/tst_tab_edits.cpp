// The record of inserts and removes, and a list kept by index brought through them,
// checked against the same edits made one by one on a plain vector.
#include "controls/tabstrip/tab_edits.h"

#include <QtTest>

#include <algorithm>
#include <numeric>

using namespace controls;

namespace {

// Random edits on a list that starts with `count` entries, which stays non-empty enough
// for removes to happen.
std::vector<TabEdit> randomEdits(QRandomGenerator& random, int count, int edits) {
    std::vector<TabEdit> made;
    for (int i = 0; i < edits; ++i) {
        if (count > 0 && random.bounded(2) == 0) {
            made.push_back({TabEdit::Kind::Remove, int(random.bounded(count))});
            --count;
        } else {
            made.push_back({TabEdit::Kind::Insert, int(random.bounded(count + 1))});
            ++count;
        }
    }
    return made;
}

} // namespace

class tst_TabEdits : public QObject {
    Q_OBJECT
private slots:
    void replayedMatchesOneByOne_data();
    void replayedMatchesOneByOne();
    void recordReachesBackSoFar_data();
    void recordReachesBackSoFar();
};

void tst_TabEdits::replayedMatchesOneByOne_data() {
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("edits");
    // clang-format off
    QTest::newRow("no edits")              << 1u << 5  << 0;
    QTest::newRow("one edit")              << 2u << 5  << 1;
    QTest::newRow("from an empty list")    << 3u << 0  << 12;
    QTest::newRow("a few in a long list")  << 4u << 300 << 9;
    QTest::newRow("many in a short list")  << 5u << 3  << 400;
    QTest::newRow("as many as the list")   << 6u << 200 << 200;
    // clang-format on
}

void tst_TabEdits::replayedMatchesOneByOne() {
    QFETCH(quint32, seed);
    QFETCH(int, count);
    QFETCH(int, edits);
    QRandomGenerator random(seed);
    // Entries are their old index plus one; added ones are 0, as T{} makes them.
    std::vector<int> before(static_cast<std::size_t>(count));
    std::iota(before.begin(), before.end(), 1);
    const std::vector<TabEdit> made = randomEdits(random, count, edits);
    std::vector<int> expected = before;
    std::vector<int> expectedDropped;
    for (const TabEdit& edit : made) {
        const auto at = expected.begin() + edit.tab;
        if (edit.kind == TabEdit::Kind::Insert) {
            expected.insert(at, 0);
        } else {
            if (*at != 0)
                expectedDropped.push_back(*at);
            expected.erase(at);
        }
    }
    std::vector<int> dropped;
    const std::vector<int> after = replayed(before, std::span<const TabEdit>(made),
                                            [&](int gone) { dropped.push_back(gone); });
    QCOMPARE(after, expected);
    std::sort(dropped.begin(), dropped.end());
    std::sort(expectedDropped.begin(), expectedDropped.end());
    QCOMPARE(dropped, expectedDropped);
    // One entry followed alone lands where the whole list put it.
    for (int old = 0; old < count; ++old) {
        const auto found = std::find(expected.begin(), expected.end(), old + 1);
        const std::optional<int> where = found == expected.end()
                                             ? std::nullopt
                                             : std::optional<int>(int(found - expected.begin()));
        QCOMPARE(indexAfter(old, std::span<const TabEdit>(made)), where);
    }
}

void tst_TabEdits::recordReachesBackSoFar_data() {
    QTest::addColumn<int>("edits");
    QTest::addColumn<bool>("forgotten");
    QTest::addColumn<bool>("reaches");
    // clang-format off
    QTest::newRow("nothing since")              << 0    << false << true;
    QTest::newRow("a few since")                << 10   << false << true;
    QTest::newRow("as many as it keeps")        << 1024 << false << true;
    QTest::newRow("more than it keeps")         << 5000 << false << false;
    QTest::newRow("forgotten since")            << 3    << true  << false;
    // clang-format on
}

void tst_TabEdits::recordReachesBackSoFar() {
    QFETCH(int, edits);
    QFETCH(bool, forgotten);
    QFETCH(bool, reaches);
    TabEditRecord record;
    for (int i = 0; i < 7; ++i)
        record.record({TabEdit::Kind::Insert, i});
    const std::uint64_t then = record.revision();
    for (int i = 0; i < edits; ++i)
        record.record({TabEdit::Kind::Insert, i % 7});
    if (forgotten)
        record.forget();
    QCOMPARE(record.revision(), then + std::uint64_t(edits) + (forgotten ? 1u : 0u));
    const auto since = record.since(then);
    QCOMPARE(since.has_value(), reaches);
    if (since) {
        QCOMPARE(int(since->size()), edits);
        for (int i = 0; i < edits; ++i)
            QCOMPARE((*since)[std::size_t(i)].tab, i % 7);
    }
    // The present always reaches; a revision not reached yet never does.
    QVERIFY(record.since(record.revision()) && record.since(record.revision())->empty());
    QVERIFY(!record.since(record.revision() + 1));
}

QTEST_GUILESS_MAIN(tst_TabEdits)
#include "tst_tab_edits.moc"
