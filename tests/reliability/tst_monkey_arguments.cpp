// The replay command a failure report prints is one that monkey_run reads back as the
// same run.
#include "tests/reliability/monkey_arguments.h"
#include "tests/reliability/monkey_runner.h"

#include <QTest>

using Steps = std::vector<int>;
// Declared for the alias because the macro takes the type as one argument and the data columns
// need its metatype.
Q_DECLARE_METATYPE(Steps)

class tst_MonkeyArguments : public QObject {
    Q_OBJECT
private slots:
    void replayReadsBack_data();
    void replayReadsBack();
    void refused_data();
    void refused();
};

// Steps count from 0, so the highest one allowed is count - 1: step 40 of 41 actions in the first
// row, 9999 of 10000 in the second.
void tst_MonkeyArguments::replayReadsBack_data() {
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<int>("count");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("ownRules");
    // clang-format off
    QTest::newRow("one step")               << quint64(1)        << 41    << Steps{40}        << 0     << 0       << true;
    QTest::newRow("steps from the start")   << quint64(20240611) << 10000 << Steps{0, 1, 9999} << 0     << 0       << true;
    QTest::newRow("many tabs and lines")    << quint64(11)       << 150   << Steps{3, 149}    << 10000 << 1000000 << true;
    QTest::newRow("judged by the contract") << quint64(1)        << 200   << Steps{38, 40}    << 0     << 0       << false;
    // clang-format on
}

// Writes options out as a command line, parses that line and compares field by field, so a change
// to the writer or the reader alone shows up here.
void tst_MonkeyArguments::replayReadsBack() {
    QFETCH(quint64, seed);
    QFETCH(int, count);
    QFETCH(Steps, steps);
    QFETCH(int, tabs);
    QFETCH(int, lines);
    QFETCH(bool, ownRules);
    reliability::MonkeyOptions options;
    options.extraTabs = tabs;
    options.extraLogLines = lines;
    options.ownStripRules = ownRules;
    const QString command = reliability::replayCommand(seed, count, steps, options);
    // Splits at each single space, so the command must have exactly one between arguments; a
    // doubled space would yield an empty argument. The program's name is the first element, as in
    // the refused commands below.
    const auto read = reliability::readMonkeyArguments(command.split(QLatin1Char(' ')));
    // The result holds either the arguments or an error text; get_if gives nullptr for the latter,
    // and the command is then shown.
    const auto* args = std::get_if<reliability::MonkeyArguments>(&read);
    QVERIFY2(args, qPrintable(command));
    QCOMPARE(args->seed, seed);
    QCOMPARE(args->count, count);
    // Has to pass before the optional is dereferenced in the next comparison.
    QVERIFY(args->only);
    QCOMPARE(*args->only, steps);
    QCOMPARE(args->extraTabs, tabs);
    QCOMPARE(args->extraLogLines, lines);
    // The flag has the opposite sense to ownStripRules, hence the negation.
    QCOMPARE(args->contractOnly, !ownRules);
}

void tst_MonkeyArguments::refused_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("message");
    // clang-format off
    QTest::newRow("seed not a number")   << "monkey_run x 10"            << "usage: monkey_run [SEED] [ACTIONS] [--only i,j,...] [--tabs N] [--lines N] [--contract-only]";
    QTest::newRow("negative count")      << "monkey_run 1 -3"            << "usage: monkey_run [SEED] [ACTIONS] [--only i,j,...] [--tabs N] [--lines N] [--contract-only]";
    // With 41 actions the last step is 40, so 41 is the first number past the end; step 3 is valid
    // and must not be the one named.
    QTest::newRow("step past the count") << "monkey_run 1 41 --only 3,41" << "monkey_run: no step 41";
    QTest::newRow("step not a number")   << "monkey_run 1 41 --only 3,x"  << "monkey_run: no step x";
    // clang-format on
}

// Compares the whole message, not a part, so a change to the usage text has to be made in the rows
// too.
void tst_MonkeyArguments::refused() {
    QFETCH(QString, command);
    QFETCH(QString, message);
    const auto read = reliability::readMonkeyArguments(command.split(QLatin1Char(' ')));
    const auto* wrong = std::get_if<QString>(&read);
    QVERIFY(wrong);
    QCOMPARE(*wrong, message);
}

QTEST_GUILESS_MAIN(tst_MonkeyArguments)
#include "tst_monkey_arguments.moc"
