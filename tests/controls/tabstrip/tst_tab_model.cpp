// The tab list without a window: keys, names and where the selection goes.
#include "controls/tabstrip/tab_model.h"

#include "hosting/runtime_error.h"
#include "tests/support/error_of.h"

#include <QtTest>

using namespace controls;

namespace {

// Drives a TabModel through scripted and random edits and compares the outcome with expected text
// or with a plain list that went through the same edits. The short tests write their edits as step
// strings, which run turns into model calls, and shown turns the model back into text. Calls that
// fail throw hosting::RuntimeError, and the tests check its description. Qt Test runs a test once
// per row of its _data slot where there is one, and each test builds its own model, so no state
// passes from row to row. Indexes given to the model count from 0, positions in names and messages
// from 1.
Tab tab(const QString& key) {
    Tab t;
    t.caption = key.toLower();
    t.key = key;
    return t;
}

// "A B* C": the keys in order, the selected one starred.
QString shown(const TabModel& model) {
    QStringList keys;
    // selected() is an optional, so the comparison is false for each tab when nothing is selected
    // and no star appears. A tab without a key still adds its own part, which shows as a bare star
    // or as a doubled blank.
    for (int i = 0; i < model.count(); ++i)
        keys << model.at(i).key + (model.selected() == i ? QStringLiteral("*") : QString());
    return keys.join(QLatin1Char(' '));
}

// Runs "+K" (append K), "+K@n" (insert K before index n), "-n" (remove index n),
// "sn" (select n), "c" (clear), one after another.
void run(TabModel& model, const QString& steps) {
    // Blanks separate the steps, so a key with a blank inside cannot be written this way. Skipping
    // empty parts keeps step.at(0) valid.
    for (const QString& step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString arg = step.mid(1);
        switch (step.at(0).toLatin1()) {
        case '+': {
            // "K@n" splits into two parts and a plain key into one. A bare "+" still gives one
            // empty part, so parts[0] exists and adds a tab without a key.
            const QStringList parts = arg.split(QLatin1Char('@'));
            model.insert(tab(parts[0]),
                         parts.size() > 1 ? std::optional<int>(parts[1].toInt()) : std::nullopt);
            break;
        }
        case '-':
            model.remove(arg.toInt());
            break;
        case 's':
            model.select(arg.toInt());
            break;
        case 'c':
            model.clear();
            break;
        default:
            QFAIL(qPrintable(step));
        }
    }
}

} // namespace

class tst_TabModel : public QObject {
    Q_OBJECT
private slots:
    void selection_data();
    void selection();
    void names_data();
    void names();
    void failuresChangeNothing_data();
    void failuresChangeNothing();
    void messagesQuoteKeysAsGiven_data();
    void messagesQuoteKeysAsGiven();
    void manyEditsMatchAPlainList();
    void clearingALongStrip_data();
    void clearingALongStrip();
};

void tst_TabModel::selection_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("expected");
    QTest::newRow("the first tab added is selected") << "+A +B"
                                                     << "A* B";
    // C goes in at 0 and pushes B from 1 to 2; the selection has to move with its tab, not stay at
    // its index.
    QTest::newRow("inserting before the selected keeps it") << "+A +B s1 +C@0"
                                                            << "C A B*";
    QTest::newRow("inserting after the selected keeps it") << "+A +B +C@1"
                                                           << "A* C B";
    // C moves down into index 1, so the selection keeps its number but now means another tab.
    QTest::newRow("removing the selected selects the next") << "+A +B +C s1 -1"
                                                            << "A C*";
    // No tab follows C, so the selection falls back from 2 to 1.
    QTest::newRow("removing the selected last selects the one before") << "+A +B +C s2 -2"
                                                                       << "A B*";
    QTest::newRow("removing before the selected keeps it") << "+A +B +C s2 -0"
                                                           << "B C*";
    QTest::newRow("removing after the selected keeps it") << "+A +B +C s0 -2"
                                                          << "A* B";
    QTest::newRow("removing the only tab leaves none") << "+A -0"
                                                       << "";
    QTest::newRow("clearing leaves none, the next add selects") << "+A +B s1 c +C"
                                                                << "C*";
    // The first tab shows as a bare star and the second as nothing, which leaves two blanks
    // between the star and A.
    QTest::newRow("empty keys never clash") << "+ + +A"
                                            << "*  A";
}

void tst_TabModel::selection() {
    QFETCH(QString, steps);
    QFETCH(QString, expected);
    TabModel model;
    run(model, steps);
    QCOMPARE(shown(model), expected);
    // The text cannot tell an empty strip from a single unselected tab without a key, as both give
    // an empty string. This can: a selection exists exactly when there are tabs.
    QCOMPARE(model.selected().has_value(), model.count() > 0);
}

// Tabs A, B, "2", "b c" and one without a key: what each name finds.
void tst_TabModel::names_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index"); // -1: fails
    QTest::addColumn<QString>("error");
    QTest::newRow("position 1") << "1" << 0 << "";
    QTest::newRow("last position") << "5" << 4 << "";
    // Position 2 is B at index 1, although the tab whose key is "2" sits at index 2: a name of
    // digits counts as a position before any key is tried.
    QTest::newRow("digits before a key of the same text") << "2" << 1 << "";
    QTest::newRow("leading zeros") << "003" << 2 << "";
    QTest::newRow("key") << "A" << 0 << "";
    QTest::newRow("key with a blank inside") << "b c" << 3 << "";
    QTest::newRow("key in the wrong case") << "a" << -1 << "No tab has the key \"a\"";
    QTest::newRow("key with a blank around") << "A " << -1 << "No tab has the key \"A \"";
    // The sign makes the name more than digits, so it is looked up as a key and not taken as
    // position 2.
    QTest::newRow("signed digits are a key") << "+2" << -1 << "No tab has the key \"+2\"";
    QTest::newRow("position 0") << "0" << -1
                                << "position \"0\" is out of range: the strip has 5 tabs";
    QTest::newRow("past the end") << "6" << -1 << "position \"6\" is out of range";
    // Thirty nines do not fit a 64-bit integer; the name must still be reported as a position out
    // of range, not wrap round to some tab or turn into a key.
    QTest::newRow("more digits than any number")
        << QString(30, QLatin1Char('9')) << -1 << "is out of range";
    // The strip does hold a tab with an empty key, at index 4, yet an empty name must not find it.
    QTest::newRow("empty") << "" << -1 << "empty name names no tab";
    QTest::newRow("blanks") << "   " << -1 << "No tab has the key \"   \"";
}

void tst_TabModel::names() {
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QString, error);
    TabModel model;
    run(model, QStringLiteral("+A +B +2"));
    // Inserted directly because run would split this key at its blank.
    model.insert(tab(QStringLiteral("b c")), std::nullopt);
    model.insert(tab(QString()), std::nullopt);
    QString message;
    // Keeps -1 when the lookup throws, which is what the failing rows expect as their index.
    int found = -1;
    try {
        found = model.indexOfName(name);
    } catch (const hosting::RuntimeError& e) {
        message = e.description();
    }
    QCOMPARE(found, index);
    // A row without an error text demands that nothing was thrown; the others need their text
    // somewhere in the message.
    QVERIFY2(error.isEmpty() ? message.isEmpty() : message.contains(error), qPrintable(message));
}

void tst_TabModel::failuresChangeNothing_data() {
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("error");
    QTest::newRow("a key in use") << "+B"
                                  << "The key \"B\" is already used by tab 2";
    // Index 3 is one past the last of three tabs and reads as position 4 in the message. An append
    // is asked for by leaving the index out, not by passing the count.
    QTest::newRow("insert before a missing tab") << "+D@3"
                                                 << "position 4 is out of range";
    QTest::newRow("remove a missing tab") << "-3"
                                          << "the strip has 3 tabs";
    // Index -1 becomes position 0 in the message, which counts from 1.
    QTest::newRow("select a missing tab") << "s-1"
                                          << "position 0 is out of range";
}

void tst_TabModel::failuresChangeNothing() {
    QFETCH(QString, step);
    QFETCH(QString, error);
    TabModel model;
    // With B selected rather than the first tab, the final comparison also catches a selection
    // that was reset to the start.
    run(model, QStringLiteral("+A +B +C s1"));
    QString message;
    try {
        run(model, step);
    } catch (const hosting::RuntimeError& e) {
        message = e.description();
    }
    // If the step does not throw, the message stays empty and this check fails, so a missing error
    // is caught too.
    QVERIFY2(message.contains(error), qPrintable(message));
    QCOMPARE(shown(model), QStringLiteral("A B* C"));
}

// Place markers in a key are the user's text: a message built with chained arg()
// once read "The key "1" is already used by tab %2" for the key "%1".
void tst_TabModel::messagesQuoteKeysAsGiven_data() {
    QTest::addColumn<QString>("key");
    QTest::newRow("first marker") << "%1";
    QTest::newRow("two markers") << "%2 %1";
    QTest::newRow("localised marker") << "%L1";
    QTest::newRow("lone percent") << "100%";
}

void tst_TabModel::messagesQuoteKeysAsGiven() {
    QFETCH(QString, key);
    TabModel model;
    model.insert(tab(QStringLiteral("A")), std::nullopt);
    model.insert(tab(key), std::nullopt);
    const QString clash = testing::errorOf([&] { model.insert(tab(key), std::nullopt); });
    // The expected text is joined with + so that markers in the key are not replaced on this side
    // either.
    QCOMPARE(clash,
             QStringLiteral("The key \"") + key + QStringLiteral("\" is already used by tab 2"));
    const QString missing = testing::errorOf([&] { model.indexOfName(key + QLatin1Char('x')); });
    QCOMPARE(missing, QStringLiteral("No tab has the key \"") + key + QStringLiteral("x\""));
}

// The tree against a plain list doing the same edits: order, ids, keys, selection,
// the running sums of the lengths, and a copy of the lengths that follows the journal.
void tst_TabModel::manyEditsMatchAPlainList() {
    // What the plain list knows of a tab. The length is the one the tab has once measured, so it
    // may run ahead of the model until measureNew or measureAll is called.
    struct Entry {
        QString key;
        int length = 0;
    };
    TabModel model;
    std::vector<Entry> list;
    std::optional<int> selected;
    // Each tab's length as the strip would measure it; a change of one measures all.
    QHash<QString, int> measures;
    const auto measured = [&](const Tab& t) { return measures.value(t.key); };
    // A copy of the lengths kept by replaying the model's journal of changes.
    std::vector<int> copy;
    // The fixed seed gives the same edits in each run, so a failing step can be repeated.
    QRandomGenerator random(7);
    for (int step = 0; step < 4000; ++step) {
        const int count = int(list.size());
        const int choice = random.bounded(10);
        // Of ten choices five insert, three remove, one changes a length and one selects, so the
        // list tends to grow. An empty list forces an insert, since the other branches need a tab
        // to pick.
        if (choice < 5 || count == 0) {
            const int before = count == 0 ? count : random.bounded(count + 1);
            // The step number makes the key unique, so no insert in this loop can fail on a clash.
            const QString key = QStringLiteral("k%1").arg(step);
            const int length = random.bounded(1000);
            measures.insert(key, length);
            model.insert(tab(key), before == count ? std::nullopt : std::optional<int>(before));
            // Most new tabs are measured at once, some a few edits later.
            if (random.bounded(4) != 0)
                model.measureNew(measured);
            // The selection follows its tab: with 2 selected, an insert before 2 pushes it to 3,
            // while an insert before 3 leaves it at 2.
            list.insert(list.begin() + before, {key, length});
            if (!selected)
                selected = before;
            else if (before <= *selected)
                ++*selected;
        } else if (choice < 8) {
            const int index = random.bounded(count);
            model.remove(index);
            // With three tabs and 2 selected, removing 0 gives 1, and removing 2 gives min(2, 1) =
            // 1. With 1 selected, removing 1 gives min(1, 1) = 1, the tab that followed.
            list.erase(list.begin() + index);
            if (list.empty())
                selected.reset();
            else if (index < *selected)
                --*selected;
            else if (index == *selected)
                selected = std::min(index, int(list.size()) - 1);
        } else if (choice < 9) {
            const int index = random.bounded(count);
            const int length = random.bounded(1000);
            // Stored before measureAll runs, because measured reads the new length from this hash.
            measures.insert(list[std::size_t(index)].key, length);
            list[std::size_t(index)].length = length;
            model.measureAll(measured);
        } else {
            const int index = random.bounded(count);
            model.select(index);
            selected = index;
        }
        // Taken after each edit, whichever branch ran. A journal marked all is answered by copying
        // the lengths afresh.
        const TabLengthChanges changes = model.takeLengthChanges();
        if (changes.all)
            copy = model.lengths();
        // The order of the steps matters: each index refers to the tabs as the steps before it
        // left them.
        for (const TabLengthChange& change : changes.steps) {
            switch (change.kind) {
            case TabLengthChange::Kind::Insert:
                copy.insert(copy.begin() + change.tab, change.length);
                break;
            case TabLengthChange::Kind::Remove:
                copy.erase(copy.begin() + change.tab);
                break;
            case TabLengthChange::Kind::Set:
                copy[std::size_t(change.tab)] = change.length;
                break;
            }
        }
        QCOMPARE(copy, model.lengths());
        QCOMPARE(model.count(), int(list.size()));
        QCOMPARE(model.selected(), selected);
        // The checks below visit each tab, so they run at every 97th step and at the last ten,
        // 3990 to 3999.
        if (step % 97 != 0 && step < 3990)
            continue;
        // Measures the tabs whose insert skipped it; the lengths can be compared with the list
        // only after this.
        model.measureNew(measured);
        const TabLengthChanges late = model.takeLengthChanges();
        QVERIFY(!late.all);
        // The journal was emptied above and measuring adds or removes no tab, so these steps are
        // applied as plain length changes without looking at their kind.
        for (const TabLengthChange& change : late.steps)
            copy[std::size_t(change.tab)] = change.length;
        QCOMPARE(copy, model.lengths());
        std::int64_t sum = 0;
        for (int i = 0; i < model.count(); ++i) {
            const Entry& entry = list[std::size_t(i)];
            QCOMPARE(model.at(i).key, entry.key);
            QCOMPARE(model.indexOfKey(entry.key), std::optional<int>(i));
            QCOMPARE(model.indexOfId(model.at(i).id), std::optional<int>(i));
            QCOMPARE(model.length(i), entry.length);
            // At this point sum covers tabs 0 to i - 1. For lengths 5 and 7 the expected values
            // are 0 and 5, and 12 after the loop.
            QCOMPARE(model.lengthBefore(i), sum);
            sum += entry.length;
        }
        QCOMPARE(model.lengthBefore(model.count()), sum);
    }
    // Removed keys are free again, and lookups of removed tabs fail.
    const QString gone = model.at(0).key;
    // Key and id are read before the removal, after which at(0) is another tab.
    const std::uint64_t goneId = model.at(0).id;
    model.remove(0);
    QCOMPARE(model.indexOfKey(gone), std::nullopt);
    QCOMPARE(model.indexOfId(goneId), std::nullopt);
    model.insert(tab(gone), std::nullopt);
    // The key must lead to the appended tab at the end, not to its old place at 0.
    QCOMPARE(model.indexOfKey(gone), std::optional<int>(model.count() - 1));

    // Measuring every tab in one pass leaves the same sums as setting each.
    model.measureAll([](const Tab& t) { return int(t.key.size()); });
    // A key such as "k12" now has length 3, so the sums are rebuilt from the key sizes.
    std::int64_t sum = 0;
    for (int i = 0; i < model.count(); ++i) {
        QCOMPARE(model.lengthBefore(i), sum);
        sum += model.at(i).key.size();
    }
    QCOMPARE(model.lengthBefore(model.count()), sum);
    QCOMPARE(model.lengths().size(), std::size_t(model.count()));
}

void tst_TabModel::clearingALongStrip_data() {
    QTest::addColumn<int>("count");
    QTest::newRow("a few tabs, freed at once") << 10;
    QTest::newRow("many tabs, freed elsewhere") << 5000;
}

// A long strip's tabs are freed on another thread; the model must be empty at once,
// its keys free again, and the tabs still shared elsewhere intact.
void tst_TabModel::clearingALongStrip() {
    QFETCH(int, count);
    TabModel model;
    for (int i = 0; i < count; ++i)
        model.insert(tab(QStringLiteral("K%1").arg(i)), std::nullopt);
    // A copy taken before the clear; its key is read again at the end to show that freeing the
    // model's tabs left it whole.
    const Tab kept = model.at(count - 1);
    model.clear();
    QCOMPARE(model.count(), 0);
    QCOMPARE(model.selected(), std::nullopt);
    QCOMPARE(model.indexOfKey(QStringLiteral("K0")), std::nullopt);
    // Both keys were in use before the clear, so one left registered would make its insert throw.
    run(model, QStringLiteral("+K0 +K1"));
    QCOMPARE(shown(model), QStringLiteral("K0* K1"));
    QCOMPARE(model.indexOfKey(QStringLiteral("K1")), 1);
    QCOMPARE(kept.key, QStringLiteral("K%1").arg(count - 1));
}

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_TabModel)
#include "tst_tab_model.moc"
