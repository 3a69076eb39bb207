// The monkey's model of the window alone, fed journals as the window would write them.
// The expected lines follow the tester's documented rules, worked out by hand.
#include "components/tab_strip.h"
#include "tests/reliability/monkey_action.h"
#include "tests/reliability/monkey_failure.h"
#include "tests/reliability/window_model.h"

#include <QTest>

using reliability::Journal;
using reliability::JournalEntry;
using Steps = std::vector<Journal>;
// Registers the type so that a column of the test table can hold it and QFETCH can read it back.
// The macro specialises a Qt template, so it has to stand at global scope, ahead of the anonymous
// namespace.
Q_DECLARE_METATYPE(Steps)
Q_DECLARE_METATYPE(reliability::StyleFrame)

namespace {

using reliability::Command;
namespace Event = components::TabStripEvent;

const QString insertPrompt =
    QStringLiteral("Insert Before Which Tab? (Enter 1 based index or key)");
const QString removePrompt = QStringLiteral("Which Tab?");
const QString removeAllPrompt = QStringLiteral("Are you sure you want to remove all tabs?");

// Closes a command's journal: in every row below, the boxes and draws of a command come before
// this entry, in the order in which they happened.
JournalEntry ran(Command command) {
    return JournalEntry(JournalEntry::CommandRan, int(command));
}

JournalEntry draw(double value) {
    JournalEntry entry(JournalEntry::Draw);
    entry.value = value;
    return entry;
}

// The prompt goes into text, the answer offered into extra and the answer given into result. The
// rows pass a null QString as the answer for Cancel.
JournalEntry input(const QString& prompt, const QString& offered, const QString& answer) {
    JournalEntry entry(JournalEntry::InputBox);
    entry.text = prompt;
    entry.extra = offered;
    entry.result = answer;
    return entry;
}

// The flags go in through the constructor and the answer through value, the field that draw() uses
// for its number. In the Remove All rows 6 is the answer Yes and 7 is No.
JournalEntry box(const QString& text, int flags, int answer) {
    JournalEntry entry(JournalEntry::MessageBox, flags);
    entry.text = text;
    entry.value = answer;
    return entry;
}

// Tab numbers start at 1; the default 0 serves an event that names no tab, such as the right
// click.
JournalEntry raised(int id, int tab = 0) {
    JournalEntry entry(JournalEntry::StripEvent, id);
    entry.tab = tab;
    return entry;
}

// One click raises two events in this order, and the rows expect a log line for each, BeforeClick
// first.
Journal click(int tab) {
    return {raised(Event::BeforeClick, tab), raised(Event::TabClick, tab)};
}

const JournalEntry focusIn(JournalEntry::FocusIn);
const JournalEntry focusOut(JournalEntry::FocusOut);

} // namespace

class tst_WindowModel : public QObject {
    Q_OBJECT
private slots:
    void steps_data();
    void steps();
};

void tst_WindowModel::steps_data() {
    QTest::addColumn<reliability::StyleFrame>("frame"); // the style frame at every step
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QStringList>("lines");   // the log lines all the steps add
    QTest::addColumn<QList<bool>>("layouts"); // per step that passes: runs the layout
    // Holds the name of the broken invariant, not its detail text; it stays empty when every step
    // should pass.
    QTest::addColumn<QString>("failure");     // the last step's failure, if any

    const reliability::StyleFrame plain;
    reliability::StyleFrame multiLine;
    multiLine.multiLine = 1;
    // Builds the full log line of a tab event. For instance line(tc, 7, "Test51", 2, "Test51", 0)
    // gives "Tab_Click:7  (Text: 'Test51', Image: 2, Key: Test51, ItemData: 0)", with two spaces
    // before the bracket.
    const auto line = [](const char* prefix, int tab, const char* caption, int image,
                         const char* key, int itemData) {
        return QStringLiteral("%1%2  (Text: '%3', Image: %4, Key: %5, ItemData: %6)")
            .arg(QLatin1String(prefix), QString::number(tab), QLatin1String(caption),
                 QString::number(image), QLatin1String(key), QString::number(itemData));
    };
    const char* const bc = "Tab_BeforeClick:";
    const char* const tc = "Tab_Click:";

    // The first draw gives the number in the name and the second the picture: 0.5 * 100 + 1 = 51
    // and 0.5 * 6 - 1 = 2. The window starts with six tabs, so the added one is tab 7.
    QTest::newRow("Add Tab names and pictures the tab from its two draws")
        << plain << Steps{{draw(0.5), draw(0.5), ran(Command::AddTab)}, click(7)}
        << QStringList{line(bc, 7, "Test51", 2, "Test51", 0), line(tc, 7, "Test51", 2, "Test51", 0)}
        << QList<bool>{false, false} << QString();
    // 0.375 * 100 + 1 = 38.5 goes to 38 and 0.75 * 6 - 1 = 3.5 goes to 4. Rounding halves up would
    // give 39, and cutting them off would give 3.
    QTest::newRow("halves to the even neighbour: 38.5 down, 3.5 up")
        << plain
        << Steps{{draw(0.375), draw(0.75), ran(Command::AddTab)}, {raised(Event::TabClick, 7)}}
        << QStringList{line(tc, 7, "Test38", 4, "Test38", 0)} << QList<bool>{false, false}
        << QString();
    // The mirror case: 0.125 * 100 + 1 = 13.5 goes up to 14, while 0.25 * 6 - 1 = 0.5 goes down to
    // 0.
    QTest::newRow("halves to the even neighbour: 13.5 up, 0.5 down")
        << plain
        << Steps{{draw(0.125), draw(0.25), ran(Command::AddTab)}, {raised(Event::TabClick, 7)}}
        << QStringList{line(tc, 7, "Test14", 0, "Test14", 0)} << QList<bool>{false, false}
        << QString();
    QTest::newRow("Add Tab's least draws give Test1 and image -1")
        << plain << Steps{{draw(0), draw(0), ran(Command::AddTab)}, {raised(Event::TabClick, 7)}}
        << QStringList{line(tc, 7, "Test1", -1, "Test1", 0)} << QList<bool>{false, false}
        << QString();
    // Insert Tab scales its picture draw by six but subtracts nothing: 0.25 * 6 = 1.5 goes to 2,
    // where Add Tab would get 0. The name follows the same rule as before, 0.625 * 100 + 1 = 63.5
    // to 64. The new tab takes number 2 itself.
    QTest::newRow("Insert Tab before the second tab, its image without the minus one")
        << plain
        << Steps{{input(insertPrompt, QStringLiteral("EDITOR"), QStringLiteral("2")), draw(0.625),
                  draw(0.25), ran(Command::InsertTab)},
                 click(2)}
        << QStringList{line(bc, 2, "Test64", 2, "Test64", 0), line(tc, 2, "Test64", 2, "Test64", 0)}
        << QList<bool>{false, false} << QString();
    // The click afterwards proves that nothing moved: tab 2 is still the FORMAT tab the window
    // started with.
    QTest::newRow("Insert Tab cancelled changes nothing")
        << plain
        << Steps{{input(insertPrompt, QStringLiteral("EDITOR"), QString()),
                  ran(Command::InsertTab)},
                 {raised(Event::TabClick, 2)}}
        << QStringList{line(tc, 2, "Editor Format", 1, "FORMAT", 2000)} << QList<bool>{false, false}
        << QString();
    // The same cancelled box, but with two draws in the journal. They must be reported, and as the
    // only step fails there are neither lines nor layout flags.
    QTest::newRow("Insert Tab cancelled draws nothing")
        << plain
        << Steps{{input(insertPrompt, QStringLiteral("EDITOR"), QString()), draw(0.5), draw(0.5),
                  ran(Command::InsertTab)}}
        << QStringList() << QList<bool>() << QStringLiteral("draws of cmdInsertTab");
    // Here the box was answered, so the two draws are expected although no tab comes of them. Tab
    // 6 is still the last of the starting tabs.
    QTest::newRow("Insert Tab before no tab warns and adds nothing")
        << plain
        << Steps{{input(insertPrompt, QStringLiteral("EDITOR"), QStringLiteral("NOPE")), draw(0.5),
                  draw(0.5), box(QStringLiteral("No tab NOPE"), 48, 1), ran(Command::InsertTab)},
                 {raised(Event::TabClick, 6)}}
        << QStringList{line(tc, 6, "Advanced", 5, "ADVANCED", 6000)} << QList<bool>{false, false}
        << QString();
    QTest::newRow("Remove Tab by key: the next tab takes its place")
        << plain
        << Steps{{input(removePrompt, QStringLiteral("EDITOR"), QStringLiteral("EDITOR")),
                  ran(Command::RemoveTab)},
                 click(1)}
        << QStringList{line(bc, 1, "Editor Format", 1, "FORMAT", 2000),
                       line(tc, 1, "Editor Format", 1, "FORMAT", 2000)}
        << QList<bool>{false, false} << QString();
    // The journal claims that FORMAT was offered while EDITOR is the selected tab, so the model
    // has to object to the offer, not to the answer.
    QTest::newRow("Remove Tab offers the selected tab's key")
        << plain
        << Steps{{input(removePrompt, QStringLiteral("FORMAT"), QStringLiteral("FORMAT")),
                  ran(Command::RemoveTab)}}
        << QStringList() << QList<bool>() << QStringLiteral("offered answer");
    // Numbering starts again after Remove All, so the tab added next is tab 1. Adding it to an
    // empty strip is expected to run the layout, unlike Add Tab in the rows above.
    QTest::newRow("Remove All answered Yes lays out, and so does the first tab after it")
        << plain
        << Steps{{box(removeAllPrompt, 36, 6), ran(Command::RemoveAll)},
                 {draw(0.5), draw(0.5), ran(Command::AddTab)},
                 {raised(Event::TabClick, 1)}}
        << QStringList{line(tc, 1, "Test51", 2, "Test51", 0)} << QList<bool>{true, true, false}
        << QString();
    QTest::newRow("Remove All answered No keeps the tabs")
        << plain
        << Steps{{box(removeAllPrompt, 36, 7), ran(Command::RemoveAll)},
                 {raised(Event::TabClick, 6)}}
        << QStringList{line(tc, 6, "Advanced", 5, "ADVANCED", 6000)} << QList<bool>{false, false}
        << QString();
    // The multi-line style makes the insertion run the layout as well, which it does not do in the
    // plain rows. The picture is 0.5 * 6 = 3.
    QTest::newRow("Rebuild multi-line lays out, and Insert Tab after it")
        << multiLine
        << Steps{{ran(Command::Rebuild)},
                 {input(insertPrompt, QStringLiteral("EDITOR"), QStringLiteral("1")), draw(0.5),
                  draw(0.5), ran(Command::InsertTab)},
                 {raised(Event::TabClick, 1)}}
        << QStringList{line(tc, 1, "Test51", 3, "Test51", 0)} << QList<bool>{true, true, false}
        << QString();
    QTest::newRow("focus and right click lines are the bare names")
        << plain << Steps{{focusIn, raised(Event::TabRightClick), focusOut}}
        << QStringList{QStringLiteral("GotFocus"), QStringLiteral("TabRightClick"),
                       QStringLiteral("LostFocus")}
        << QList<bool>{false} << QString();
    // Both Add Tab steps draw 0.5 first and so arrive at the key Test51. The second picture draw
    // differs, 0.9 * 6 - 1 = 4.4, so the final click would show image 4 had the second tab
    // replaced the first; it has to show 2.
    QTest::newRow("Add Tab with a key in use shows an error that names it")
        << plain
        << Steps{{draw(0.5), draw(0.5), ran(Command::AddTab)},
                 {draw(0.5), draw(0.9), box(QStringLiteral("The key Test51 is in use"), 16, 1),
                  ran(Command::AddTab)},
                 {raised(Event::TabClick, 7)}}
        << QStringList{line(tc, 7, "Test51", 2, "Test51", 0)} << QList<bool>{false, false, false}
        << QString();
    // The first step passes and leaves one layout flag; the second lacks the error box and has to
    // fail.
    QTest::newRow("Add Tab with a key in use and no error")
        << plain
        << Steps{{draw(0.5), draw(0.5), ran(Command::AddTab)},
                 {draw(0.5), draw(0.9), ran(Command::AddTab)}}
        << QStringList() << QList<bool>{false} << QStringLiteral("message boxes of cmdAddTab");
    QTest::newRow("a draw outside any command")
        << plain << Steps{{draw(0.5)}} << QStringList() << QList<bool>()
        << QStringLiteral("unexpected box or draw");
}

// Feeds the journals of one row to a single model, so each step starts from the tabs and styles
// the earlier ones left, and stops at the first failure.
void tst_WindowModel::steps() {
    QFETCH(reliability::StyleFrame, frame);
    QFETCH(Steps, steps);
    QFETCH(QStringList, lines);
    QFETCH(QList<bool>, layouts);
    QFETCH(QString, failure);
    reliability::WindowModel model;
    QStringList added;
    QList<bool> laidOut;
    QString failed;
    for (const Journal& journal : steps) {
        try {
            const reliability::StepPrediction prediction = model.apply(journal, frame, false);
            // A strip that shows every style it is given.
            if (prediction.rebuildWrote)
                model.takeStyle(*prediction.rebuildWrote);
            added << prediction.lines;
            // Reached only if apply() did not throw, so a failing step adds no lines and no flag.
            laidOut << prediction.layoutRan;
        } catch (const reliability::Failed& f) {
            failed = f.failure.invariant;
            break;
        }
    }
    // Compared first because QCOMPARE leaves the function on a mismatch: an unexpected failure is
    // then shown by name, not as missing lines.
    QCOMPARE(failed, failure);
    QCOMPARE(added, lines);
    QCOMPARE(laidOut, layouts);
}

QTEST_GUILESS_MAIN(tst_WindowModel)
#include "tst_window_model.moc"
