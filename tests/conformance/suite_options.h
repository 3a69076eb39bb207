#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace conformance {

// What the suite was asked to do, from its command line:
//   conformance_suite --progid=PROGID [--role=tabstrip|imagelist] [--timeout=SECONDS]
//                     [--font=FAMILY,POINTS] [--in-process] [Qt Test options]
//                     [function[:tag] ...]
// The runner also reads the options that start its own processes: --check-creation,
// --list-cases and --run-case=FUNCTION[:TAG] --journal=FILE.
struct SuiteOptions {
    enum class Mode {
        Run,           // every case in a process of its own, one report for all
        InProcess,     // every case in this process, as Qt Test runs them
        CheckCreation, // a child: creates the component once, or says why it cannot
        ListCases,     // a child: the cases, one a line, as -datatags prints them
        RunCase,       // a child: one case, its calls written to the journal
    };

    QString progId;
    QString role = QStringLiteral("tabstrip");
    Mode mode = Mode::Run;
    int caseTimeoutSeconds = 120;
    // The strip's stored font in every case in place of the tester's, so that a strip
    // can be judged in other fonts too; empty for the tester's.
    QString stripFontFamily;
    double stripFontPoints = 0;
    QString runCase; // FUNCTION or FUNCTION:TAG
    QString journal;

    QStringList selectors;     // the test functions or rows the user named
    QStringList qtTestOptions; // handed to Qt Test as they are, in every process
    QStringList textOutputs;   // "-" for standard output
    QStringList junitOutputs;
    bool verbose = false;     // -v1, -v2, -vs: every case's own output is shown
    bool silent = false;      // -silent: passing cases are not listed
    bool listingOnly = false; // -functions, -datatags, -help: Qt Test answers alone

    bool imageList() const { return role == QLatin1String("imagelist"); }
};

// The options, or a message saying what is wrong with them.
struct ParsedOptions {
    SuiteOptions options;
    QString error;
};
ParsedOptions parseSuiteOptions(const QStringList& arguments, const QString& progIdFallback,
                                const QString& roleFallback);

// The usage text, with the program's name.
QString suiteUsage(const QString& program);

} // namespace conformance
