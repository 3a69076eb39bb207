// The rows of a multi-line strip kept from one change to the next: after any edit they
// must break where a fresh walk over every tab breaks them.
#include "controls/tabstrip/tab_rows.h"
#include "tests/support/listed_lengths.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace controls;

namespace {

// Checks the row breaks that TabRows keeps against walked, a simple pass over all lengths that
// serves as the reference. The edit tests hold a plain vector of lengths beside the TabRows and
// make the same change in both. After a call to wrap, sameAsWalked compares the row starts, the
// row lengths and the row of each tab. An edit leaves the rows out of date until the next wrap, so
// the order is edit, wrap, compare.
struct Breaks {
    // Index of the first tab in each row. A strip without tabs still has one row, starting at 0
    // with length 0.
    std::vector<int> starts;
    // Room used by each row: its tabs and the spacing between them, with none after the last.
    std::vector<int> lengths;
};

// The rows as a plain walk breaks them: a tab that would pass the room starts a row.
Breaks walked(const std::vector<int>& lengths, int room, int spacing) {
    Breaks rows{{0}, {}};
    int used = 0;
    for (int i = 0; i < int(lengths.size()); ++i) {
        // A tab longer than the room counts as the room, so 320 in a room of 250 counts as 250 and
        // fills a row.
        const int length = std::clamp(lengths[std::size_t(i)], 0, room);
        // Four tabs of 70 with spacing 4 use 292 of 300; a fifth would need 366, so tab 4 starts a
        // row. The comparison with the row's start protects tab 0: at 250 in a room of 250 it
        // would need 0 + 4 + 250 and leave an empty row before it.
        if (i != rows.starts.back() && used + spacing + length > room) {
            rows.lengths.push_back(used);
            rows.starts.push_back(i);
            used = 0;
        }
        used += (i == rows.starts.back() ? 0 : spacing) + length;
    }
    // No later tab closes the last row, so its length is added after the loop; starts and lengths
    // then have the same size.
    rows.lengths.push_back(used);
    return rows;
}

Breaks breaksOf(const TabRows& rows) {
    Breaks breaks;
    for (int row = 0; row < rows.rowCount(); ++row) {
        breaks.starts.push_back(rows.rowStart(row));
        breaks.lengths.push_back(rows.rowLength(row));
    }
    return breaks;
}

QString text(const std::vector<int>& values) {
    QStringList parts;
    for (int value : values)
        parts << QString::number(value);
    return parts.join(QLatin1Char(' '));
}

// Every row's start and length, and each tab's row, against the plain walk.
bool sameAsWalked(const TabRows& rows, const std::vector<int>& lengths, int room, int spacing) {
    const Breaks expected = walked(lengths, room, spacing);
    const Breaks actual = breaksOf(rows);
    if (actual.starts != expected.starts || actual.lengths != expected.lengths) {
        // Prints both sides and returns false, so that the caller's QVERIFY ends the test itself
        // and not just this helper.
        qWarning("rows start at %s, lengths %s; expected %s, lengths %s",
                 qPrintable(text(actual.starts)), qPrintable(text(actual.lengths)),
                 qPrintable(text(expected.starts)), qPrintable(text(expected.lengths)));
        return false;
    }
    for (int i = 0; i < int(lengths.size()); ++i) {
        // Finds the first row that starts after tab i; the row before it holds the tab. With
        // starts 0 4 8 and tab 5 this is entry 2, so row 1.
        const auto after = std::upper_bound(expected.starts.begin(), expected.starts.end(), i);
        if (rows.rowOf(i) != int(after - expected.starts.begin()) - 1) {
            qWarning("tab %d is in row %d", i, rows.rowOf(i));
            return false;
        }
    }
    return true;
}

enum class Edit { Append, InsertFirst, InsertMiddle, RemoveFirst, RemoveLast, Longer, Shorter };

} // namespace

// Test data columns store their values through Qt's meta-type system, which has to know Edit.
Q_DECLARE_METATYPE(Edit)

class tst_TabRows : public QObject {
    Q_OBJECT
private slots:
    void oneEditWrapsAsAFreshWalk_data();
    void oneEditWrapsAsAFreshWalk();
    void manyEditsWrapAsAFreshWalk_data();
    void manyEditsWrapAsAFreshWalk();
    void roomOrSpacingWrapsEverything();
    void journalThatLostTrackCopiesAll();
};

void tst_TabRows::oneEditWrapsAsAFreshWalk_data() {
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<bool>("uniform"); // every tab as long: old breaks never meet new ones
    QTest::addColumn<int>("spacing");
    // Seven edits, each with mixed and equal tabs and with spacing 0 and 4, make 28 rows.
    const std::pair<Edit, const char*> edits[] = {
        {Edit::Append, "append"},
        {Edit::InsertFirst, "insert first"},
        {Edit::InsertMiddle, "insert in the middle"},
        {Edit::RemoveFirst, "remove first"},
        {Edit::RemoveLast, "remove last"},
        {Edit::Longer, "a tab grows"},
        {Edit::Shorter, "a tab shrinks"},
    };
    for (const auto& [edit, name] : edits)
        for (bool uniform : {false, true})
            for (int spacing : {0, 4})
                QTest::newRow(
                    qPrintable(QStringLiteral("%1, %2 tabs, spacing %3")
                                   .arg(QLatin1String(name),
                                        uniform ? QStringLiteral("equal") : QStringLiteral("mixed"))
                                   .arg(spacing)))
                    << edit << uniform << spacing;
}

void tst_TabRows::oneEditWrapsAsAFreshWalk() {
    QFETCH(Edit, edit);
    QFETCH(bool, uniform);
    QFETCH(int, spacing);
    constexpr int Room = 300;
    // Mixed lengths run from 30 to 149 (30, 67, 104, 141, 58 and so on), so no tab is longer than
    // the room.
    std::vector<int> lengths;
    for (int i = 0; i < 200; ++i)
        lengths.push_back(uniform ? 70 : 30 + (i * 37) % 120);
    TabRows rows(lengths);
    // Gives the rows breaks to keep; without this first wrap the one after the edit would have no
    // earlier state to start from.
    rows.wrap(Room, spacing);
    QVERIFY(sameAsWalked(rows, lengths, Room, spacing));
    const int middle = 101;
    switch (edit) {
    case Edit::Append:
        lengths.push_back(90);
        // The vector has already grown, so the new tab's index is its size less one, 200.
        rows.insert(int(lengths.size()) - 1, 90);
        break;
    // Among equal tabs the first row now takes the 55 and three tabs of 70, so the next row starts
    // at old tab 3 instead of 4, and the shift carries on to the end.
    case Edit::InsertFirst:
        lengths.insert(lengths.begin(), 55);
        rows.insert(0, 55);
        break;
    case Edit::InsertMiddle:
        lengths.insert(lengths.begin() + middle, 140);
        rows.insert(middle, 140);
        break;
    case Edit::RemoveFirst:
        lengths.erase(lengths.begin());
        rows.remove(0);
        break;
    case Edit::RemoveLast:
        lengths.pop_back();
        // After pop_back the size, 199, is the index the removed tab had.
        rows.remove(int(lengths.size()));
        break;
    case Edit::Longer:
        // Among equal tabs, 101 grows to 220 and fills the row with tab 100. Tab 102 then starts a
        // row, where the old breaks were at 100 and 104.
        lengths[middle] += 150;
        rows.setLength(middle, lengths[middle]);
        break;
    case Edit::Shorter:
        lengths[middle] = 10;
        rows.setLength(middle, 10);
        break;
    }
    // An edit must put the rows out of date, whether or not a break will move.
    QVERIFY(!rows.wrappedFor(Room, spacing));
    rows.wrap(Room, spacing);
    QVERIFY(rows.wrappedFor(Room, spacing));
    QVERIFY(sameAsWalked(rows, lengths, Room, spacing));
}

void tst_TabRows::manyEditsWrapAsAFreshWalk_data() {
    QTest::addColumn<int>("editsPerWrap");
    QTest::newRow("a wrap after each edit") << 1;
    QTest::newRow("a wrap after several edits") << 5;
}

// Edits anywhere, some between two wraps, with tabs longer than a row and empty ones.
void tst_TabRows::manyEditsWrapAsAFreshWalk() {
    QFETCH(int, editsPerWrap);
    constexpr int Room = 250;
    constexpr int Spacing = 4;
    QRandomGenerator random(11);
    std::vector<int> lengths;
    TabRows rows;
    for (int step = 0; step < 3000; ++step) {
        const int count = int(lengths.size());
        const int choice = random.bounded(10);
        // An empty list forces an insert, as the other branches need a tab to pick. Half the
        // choices insert, three in ten remove and two in ten change a length.
        if (choice < 5 || count == 0) {
            const int at = random.bounded(count + 1);
            // Lengths run from 0 to 319, so some pass the room of 250 and have to be cut to it.
            const int length = random.bounded(320);
            lengths.insert(lengths.begin() + at, length);
            rows.insert(at, length);
        } else if (choice < 8) {
            const int at = random.bounded(count);
            lengths.erase(lengths.begin() + at);
            rows.remove(at);
        } else {
            const int at = random.bounded(count);
            lengths[std::size_t(at)] = random.bounded(320);
            rows.setLength(at, lengths[std::size_t(at)]);
        }
        // With 5 edits per wrap, the edits of steps 1 to 5 pile up before the wrap at step 5, each
        // index counting the tabs as the edit before left them.
        if (step % editsPerWrap != 0)
            continue;
        rows.wrap(Room, Spacing);
        QVERIFY2(sameAsWalked(rows, lengths, Room, Spacing), qPrintable(QString::number(step)));
    }
}

// The breaks kept for one room mean nothing for another.
void tst_TabRows::roomOrSpacingWrapsEverything() {
    std::vector<int> lengths;
    for (int i = 0; i < 60; ++i)
        lengths.push_back(20 + (i * 53) % 90);
    TabRows rows(lengths);
    rows.wrap(300, 0);
    QVERIFY(sameAsWalked(rows, lengths, 300, 0));
    rows.wrap(200, 0);
    // A wrap for 200 replaces the breaks for 300, so the rows must no longer claim to fit the old
    // room.
    QVERIFY(!rows.wrappedFor(300, 0));
    QVERIFY(sameAsWalked(rows, lengths, 200, 0));
    rows.wrap(200, 4);
    QVERIFY(sameAsWalked(rows, lengths, 200, 4));
    rows.wrap(-5, 4);
    // A negative room has to act as 0. Each tab then counts as 0 long, but the spacing of 4 passes
    // the room, so each gets a row of its own.
    QVERIFY(sameAsWalked(rows, lengths, 0, 4));
}

// A journal that kept no steps, or steps that do not fit the copy, copies every length.
void tst_TabRows::journalThatLostTrackCopiesAll() {
    const std::vector<int> lengths{70, 80, 90, 100};
    const testing::ListedLengths listed(lengths);
    // Starts with two tabs where the list has four, so the comparison passes only if follow brings
    // in the listed lengths.
    TabRows rows({5, 5});
    rows.wrap(300, 0);
    rows.follow(listed, TabLengthChanges{true, {}});
    rows.wrap(300, 0);
    QVERIFY(sameAsWalked(rows, lengths, 300, 0));

    TabRows stale({5, 5});
    stale.wrap(300, 0);
    // Index 7 does not exist in a copy of two tabs, so this step cannot be applied and the lengths
    // must come from the list.
    const TabLengthChange outOfRange{TabLengthChange::Kind::Set, 7, 40};
    stale.follow(listed, TabLengthChanges{false, {outOfRange}});
    stale.wrap(300, 0);
    QVERIFY(sameAsWalked(stale, lengths, 300, 0));

    TabRows following(lengths);
    following.wrap(300, 0);
    const std::vector<int> grown{70, 80, 95, 90, 100};
    // A step that fits: 95 goes in before the tab of 90. Tab 3 still starts the second row, but
    // the row lengths go from 240 and 100 to 245 and 190.
    const TabLengthChange inserted{TabLengthChange::Kind::Insert, 2, 95};
    following.follow(testing::ListedLengths(grown), TabLengthChanges{false, {inserted}});
    following.wrap(300, 0);
    QVERIFY(sameAsWalked(following, grown, 300, 0));
}

QTEST_GUILESS_MAIN(tst_TabRows)
#include "tst_tab_rows.moc"
