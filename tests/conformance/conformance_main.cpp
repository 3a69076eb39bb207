// Runs the contract's cases against the component that the platform's registrations
// name for a ProgID, loaded from its module as the tester loads it:
//   conformance_suite --progid=zphTabStrip.TabControl [options] [function[:tag] ...]
//   conformance_suite --progid=zphIml.zphImageList --role=imagelist
// Each case runs in a process of its own (--usage tells the options). CONFORMANCE_PROGID
// and CONFORMANCE_ROLE stand in for the options when they are not given.
#include "call_journal.h"
#include "case_runner.h"
#include "escaped_exception.h"
#include "hosted_component.h"
#include "image_list_contract.h"
#include "run_report.h"
#include "suite_options.h"
#include "tab_strip_contract.h"

#include "hosting/font_object.h"
#include "hosting/runtime_error.h"
#include "runtime/component_registry.h"
#include "runtime/guarded_application.h"
#include "window/frm_tab_test_description.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QThreadPool>
#include <QtTest>

#include <cstdio>
#include <memory>

namespace {

using conformance::SuiteOptions;

// The exit code of a run that could not start: no ProgID, a component that cannot be
// created, cases that cannot be listed.
constexpr int CannotRun = 2;
// The exit code of a case's process when an exception left the case.
constexpr int EscapedExceptionExit = 3;
// How long the threads that Qt has finished get to end before this process does.
constexpr unsigned long ThreadSettleMilliseconds = 20;
// Qt Test's cap on an exit code that counts failures.
constexpr int MaxFailureExit = 127;

std::unique_ptr<QObject> makeContract(bool imageList) {
    if (imageList)
        return std::make_unique<conformance::ImageListContract>();
    return std::make_unique<conformance::TabStripContract>();
}

// One creation first, so that a ProgID that nothing serves stops the run with the
// registry's own message rather than failing every case.
bool canCreate(const SuiteOptions& options, const rt::ComponentRegistry& registry) {
    try {
        QWidget parent;
        registry.create(options.progId,
                        options.imageList() ? window::imageListStoredSettings()
                                            : window::tabStripStoredSettings(),
                        {&parent, nullptr});
        return true;
    } catch (...) {
        std::fprintf(stderr, "%s\n", qPrintable(hosting::currentErrorDescription()));
        return false;
    }
}

// Qt's threads (Qt Test's watchdog, the pool that scales pictures) run detached: one
// that has just finished may still hold its thread data when the process exits, and a
// leak checker then blames that on whichever case ran last, one process in a hundred.
// The pool is emptied and the last of them given a moment to let go.
void settleThreads() {
    QThreadPool::globalInstance()->waitForDone();
    QThread::msleep(ThreadSettleMilliseconds);
}

QStringList qtTestArguments(const SuiteOptions& options, const QStringList& more) {
    return QStringList{QCoreApplication::applicationFilePath()} << options.qtTestOptions << more;
}

// This process is one case's: it runs that case alone, with its calls in the journal.
int runOneCase(const SuiteOptions& options) {
    conformance::journal::open(options.journal);
    conformance::reportExceptionsAtTerminate();
    const std::unique_ptr<QObject> contract = makeContract(options.imageList());
    try {
        const int failures = QTest::qExec(
            contract.get(),
            qtTestArguments(options, {QStringLiteral("-nocrashhandler"), options.runCase}));
        settleThreads();
        return failures;
    } catch (...) {
        const QString what = conformance::describeCurrentException();
        conformance::journal::Step(QStringLiteral("escaped: ") + what);
        std::fprintf(stderr, "An exception left the case: %s\n", qPrintable(what));
        return EscapedExceptionExit;
    }
}

// Every case in this process, as Qt Test runs a suite: the first crash ends them all.
int runInProcess(const SuiteOptions& options) {
    const std::unique_ptr<QObject> contract = makeContract(options.imageList());
    try {
        const int failures =
            QTest::qExec(contract.get(), qtTestArguments(options, options.selectors));
        settleThreads();
        return failures;
    } catch (...) {
        // Qt Test reports the failure and passes the exception on.
        std::fprintf(stderr, "The run stopped at an error that the component raised: %s\n",
                     qPrintable(conformance::describeCurrentException()));
        return 1;
    }
}

int runEachCaseAlone(const SuiteOptions& options) {
    conformance::TextReport report;
    QString error;
    if (!report.open(options.textOutputs, !options.junitOutputs.isEmpty(), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return CannotRun;
    }
    QElapsedTimer clock;
    clock.start();
    conformance::CaseRunner runner(options);
    const auto cases = runner.listCases();
    if (!cases) {
        std::fprintf(stderr, "%s\n", qPrintable(runner.error()));
        return CannotRun;
    }
    conformance::RunSummary summary;
    summary.suite =
        QString::fromLatin1(makeContract(options.imageList())->metaObject()->className());
    summary.progId = options.progId;
    report.line(QStringLiteral("Conformance of \"%1\" as %2, each case in a process of its own")
                    .arg(options.progId,
                         QLatin1String(options.imageList() ? "an image list" : "a tab strip")));
    for (const conformance::SuiteCase& which : *cases) {
        summary.results.push_back(runner.run(which));
        conformance::reportCase(report, summary.suite, summary.results.back(), options.verbose,
                                options.silent);
    }
    summary.seconds = double(clock.elapsed()) / 1000.0;
    conformance::reportSummary(report, summary);
    int exitCode = std::min(summary.notPassed(), MaxFailureExit);
    for (const QString& path : options.junitOutputs) {
        if (!conformance::writeJUnit(path, summary, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            exitCode = std::max(exitCode, 1);
        }
    }
    return exitCode;
}

} // namespace

int main(int argc, char** argv) {
    // A widget that throws from its event handlers fails the case, not the whole run.
    rt::GuardedApplication app(argc, argv);
    const conformance::ParsedOptions parsed = conformance::parseSuiteOptions(
        QCoreApplication::arguments(), qEnvironmentVariable("CONFORMANCE_PROGID"),
        qEnvironmentVariable("CONFORMANCE_ROLE"));
    if (!parsed.error.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n%s", argv[0], qPrintable(parsed.error),
                     qPrintable(conformance::suiteUsage(QString::fromLocal8Bit(argv[0]))));
        return CannotRun;
    }
    const SuiteOptions& options = parsed.options;
    const rt::ComponentRegistry registry = rt::ComponentRegistry::platform();
    conformance::underTest() = {options.progId, &registry, options.imageList(), std::nullopt};
    if (!options.stripFontFamily.isEmpty()) {
        hosting::FontDescription font = window::frmTabTestDescription().font;
        font.name = options.stripFontFamily;
        font.pointSize = options.stripFontPoints;
        try {
            hosting::requireValidFont(font);
        } catch (...) {
            std::fprintf(stderr, "%s: --font: %s\n", argv[0],
                         qPrintable(hosting::currentErrorDescription()));
            return CannotRun;
        }
        conformance::underTest().stripFont = font;
    }

    switch (options.mode) {
    case SuiteOptions::Mode::RunCase:
        return runOneCase(options);
    case SuiteOptions::Mode::CheckCreation:
        return canCreate(options, registry) ? 0 : CannotRun;
    case SuiteOptions::Mode::ListCases: {
        // Qt Test ends a listing with exit(), before the fonts of a created component
        // are freed, which a leak checker would take for the component's leak.
        const std::unique_ptr<QObject> contract = makeContract(options.imageList());
        return QTest::qExec(contract.get(), qtTestArguments(options, {}));
    }
    case SuiteOptions::Mode::InProcess:
        break;
    case SuiteOptions::Mode::Run:
        if (!options.listingOnly)
            return runEachCaseAlone(options);
        break;
    }
    if (!canCreate(options, registry))
        return CannotRun;
    std::printf("Conformance of \"%s\" as %s\n", qPrintable(options.progId),
                options.imageList() ? "an image list" : "a tab strip");
    return runInProcess(options);
}
