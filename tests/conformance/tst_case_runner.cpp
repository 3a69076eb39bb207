// The suite's runner against strips that crash, hang or throw in one member: the run
// completes, every case has its line in the summary, and the case that met the fault
// names the signal or the exception and the member it was in.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <QXmlStreamReader>

namespace {

// Result of one suite run. An exitCode of -1 covers a run that did not start, did not finish in
// time or did not exit normally, so a comparison with 1 or 2 fails for those too.
struct SuiteRun {
    int exitCode = -1;
    QString output;
    QStringList summary; // "passed     clearTabs()", one per case
};

// Starts the suite as a child process, so a crash or hang in there cannot take this test down with
// it, then cuts the case lines out of its console output.
SuiteRun runSuite(const QStringList& arguments) {
    QProcess suite;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child inherits this process's environment except for XDG_DATA_HOME, which is replaced by
    // the folder given at build time. Both macros have to expand to string literals, because
    // QStringLiteral accepts nothing else.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), QStringLiteral(FAULTY_STRIPS_HOME));
    suite.setProcessEnvironment(environment);
    // The five-second limit is fixed here, and the row for RemoveTab expects the text "no end
    // after 5 s". Change the two together.
    suite.start(QStringLiteral(CONFORMANCE_SUITE),
                QStringList{QStringLiteral("--timeout=5")} << arguments);
    SuiteRun run;
    // This limit of 300 seconds guards against the suite itself hanging. The wait also returns
    // false when the program could not be started; the caller then gets -1 and an empty output.
    if (!suite.waitForFinished(300 * 1000)) {
        suite.kill();
        // Waiting after the kill reaps the child before the QProcess is destroyed.
        suite.waitForFinished();
        return run;
    }
    // exitCode() means nothing after a crash, so the exit status is looked at first.
    run.exitCode = suite.exitStatus() == QProcess::NormalExit ? suite.exitCode() : -1;
    // Standard error is appended after standard output, so positions in the joined text do not
    // show the order in time between the two streams.
    run.output =
        QString::fromLocal8Bit(suite.readAllStandardOutput() + suite.readAllStandardError());
    // Lines between "Summary of " and "Totals: " are kept, without those two themselves. A blank
    // line in between would count as an entry and upset the callers' size check.
    bool inSummary = false;
    for (const QString& line : run.output.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Summary of ")))
            inSummary = true;
        else if (line.startsWith(QLatin1String("Totals: ")))
            inSummary = false;
        else if (inSummary)
            run.summary << line.trimmed();
    }
    return run;
}

} // namespace

class TestCaseRunner : public QObject {
    Q_OBJECT
private slots:
    void faultFailsOneCase_data();
    void faultFailsOneCase();
    void junitReportsEveryCase();
    void unknownCaseIsNamed();
};

// The cases column holds the names as the summary prints them, which differ from the arguments:
// "removeTab:a key" selects "removeTab(a key)", and a bare "indexedReads" selects the five names
// in reads.
void TestCaseRunner::faultFailsOneCase_data() {
    QTest::addColumn<QString>("progId");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("cases"); // every case of the run, in order
    QTest::addColumn<QString>("faulty");    // the case that meets the fault
    QTest::addColumn<QString>("outcome");   // how it ends
    QTest::addColumn<QString>("cause");     // the signal or the exception, as reported
    QTest::addColumn<QString>("member");    // the call it was in
    const QStringList reads = {"indexedReads(TabKey by value)", "indexedReads(TabKey by reference)",
                               "indexedReads(TabText)", "indexedReads(TabIcon)",
                               "indexedReads(TabItemData)"};
    // clang-format off
    QTest::newRow("SIGSEGV in TabText")
        << "Faulty.CrashInTabText" << QStringList{"indexedReads", "clearTabs"}
        << (reads + QStringList{"clearTabs()"}) << "indexedReads(TabText)" << "crashed"
        << "SEGV" << "strip TabText(VT_I4 1)";
    QTest::newRow("RemoveTab never returns")
        << "Faulty.HangInRemoveTab" << QStringList{"removeTab:a key", "clearTabs"}
        << QStringList{"removeTab(a key)", "clearTabs()"} << "removeTab(a key)" << "timed out"
        << "no end after 5 s" << "strip RemoveTab(VT_BSTR \"A\")";
    // Here the faulty case comes first, so the second line shows that the run went on after the
    // exception.
    QTest::newRow("ClearTabs throws 42")
        << "Faulty.ThrowIntInClearTabs" << QStringList{"clearTabs", "indexedReads:TabKey by value"}
        << QStringList{"clearTabs()", "indexedReads(TabKey by value)"} << "clearTabs()" << "failed"
        << "exception" << "strip ClearTabs()";
    // "-v2" stands between two case names to show that an option there neither becomes a case nor
    // ends the list: three arguments, two cases.
    QTest::newRow("TabIcon raises an empty error")
        << "Faulty.EmptyErrorInTabIcon" << QStringList{"indexedReads:TabIcon", "-v2", "clearTabs"}
        << QStringList{"indexedReads(TabIcon)", "clearTabs()"} << "indexedReads(TabIcon)" << "failed"
        << "empty description" << "strip TabIcon(VT_I4 1)";
    // clang-format on
}

void TestCaseRunner::faultFailsOneCase() {
    QFETCH(QString, progId);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, cases);
    QFETCH(QString, faulty);
    QFETCH(QString, outcome);
    QFETCH(QString, cause);
    QFETCH(QString, member);
    const SuiteRun run = runSuite(QStringList{QStringLiteral("--progid=") + progId} << arguments);
    // A run that timed out or crashed arrives as -1 and stops here, with whatever output there was
    // as the message.
    QVERIFY2(run.exitCode == 1, qPrintable(run.output));
    QStringList shown;
    for (const QString& line : run.summary)
        shown << line.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    // A failed QCOMPARE leaves the function, so run.summary[i] below stays within range.
    QCOMPARE(run.summary.size(), cases.size());
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const QString& line = run.summary[i];
        const QString expected = cases[i] == faulty ? outcome : QStringLiteral("passed");
        // The outcome fills a column of ten characters or more: "timed out" and a space are
        // exactly ten. For "passed     clearTabs()" mid(10) leaves " clearTabs()", trimmed to the
        // name. A prefix is compared because the cause may follow the name.
        QVERIFY2(line.startsWith(expected + QLatin1Char(' ')) &&
                     line.mid(10).trimmed().startsWith(cases[i]),
                 qPrintable(QStringLiteral("expected \"%1 %2\", the summary says \"%3\"\n%4")
                                .arg(expected, cases[i], line, run.output)));
        // The cause and the member have to be on the faulty case's own line; finding them
        // elsewhere in the output would not do.
        if (cases[i] == faulty) {
            QVERIFY2(line.contains(cause), qPrintable(line));
            QVERIFY2(line.contains(member), qPrintable(line));
        }
    }
    // Above the summary, the calls that led there: the one the process died in never
    // ended, the one that threw says what it raised.
    const qsizetype calls =
        run.output.indexOf(QLatin1String("The last contract calls, oldest first:"));
    QVERIFY2(calls >= 0, qPrintable(run.output));
    // An exception returns control to the runner, so that call has an end to report. A crash or a
    // timeout leaves the call open.
    const QString ending = outcome == QLatin1String("failed") ? QStringLiteral(" raised ")
                                                              : QStringLiteral("   <- unfinished");
    // The search starts at the heading of the call list. A miss gives -1, which is not greater
    // than calls and so fails as well.
    QVERIFY2(run.output.indexOf(member + ending, calls) > calls, qPrintable(run.output));
}

// Runs three cases with one crash and reads the report back, turning each testcase into its name
// plus, where it has one, " type: message" of its error.
void TestCaseRunner::junitReportsEveryCase() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("report.xml"));
    const SuiteRun run =
        runSuite({QStringLiteral("--progid=Faulty.CrashInTabText"), QStringLiteral("-o"),
                  path + QStringLiteral(",junitxml"), QStringLiteral("indexedReads:TabText"),
                  QStringLiteral("indexedReads:TabIcon"), QStringLiteral("clearTabs")});
    QCOMPARE(run.exitCode, 1);
    // With only a JUnit file asked for, as with Qt Test, nothing goes to the console.
    QVERIFY2(!run.output.contains(QLatin1String("Summary of ")), qPrintable(run.output));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QStringList cases;
    QString suiteCounts;
    QString current;
    // atEnd() is also true after a parse error, so a broken report ends the loop and is caught by
    // the hasError() check after it.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto attributes = xml.attributes();
        if (xml.name() == QLatin1String("testsuite"))
            suiteCounts = QStringLiteral("%1 %2 %3")
                              .arg(attributes.value("tests"), attributes.value("failures"),
                                   attributes.value("errors"));
        if (xml.name() == QLatin1String("testcase")) {
            current = attributes.value("name").toString();
            cases << current;
        }
        // Relies on the error or failure element being nested in its testcase, whose name was
        // appended just before.
        if (xml.name() == QLatin1String("error") || xml.name() == QLatin1String("failure"))
            cases.last() += QLatin1Char(' ') + attributes.value("type").toString() +
                            QStringLiteral(": ") + attributes.value("message").toString();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // Three tests, no failures, one error: a crash counts as an error, not as a failure.
    QCOMPARE(suiteCounts, QStringLiteral("3 0 1"));
    QCOMPARE(cases.size(), 3);
    // A sanitizer build reports the signal itself and ends with an exit code.
    QVERIFY2(cases[0].startsWith(QLatin1String("indexedReads(TabText) crash: ")) &&
                 cases[0].contains(QLatin1String("SEGV")) &&
                 cases[0].endsWith(QLatin1String("while calling strip TabText(VT_I4 1)")),
             qPrintable(cases[0]));
    // Comparing the whole strings also proves that no error text was added to the two cases after
    // the crash.
    QCOMPARE(cases.mid(1), (QStringList{"indexedReads(TabIcon)", "clearTabs()"}));
}

void TestCaseRunner::unknownCaseIsNamed() {
    const SuiteRun run =
        runSuite({QStringLiteral("--progid=Faulty.CrashInTabText"), QStringLiteral("noSuchCase")});
    // A wrong case name ends with 2, which keeps it apart from the 1 of a run with a failed case.
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.output.contains(QLatin1String("No case is called \"noSuchCase\"")),
             qPrintable(run.output));
}

QTEST_GUILESS_MAIN(TestCaseRunner)
#include "tst_case_runner.moc"
