/*
 * Parses the runner's command line into SuiteOptions and sorts each argument by its prefix: "--"
 * options belong to the runner, "-" options to Qt Test, and the rest select cases. Values of -o
 * are held back until the loop has ended, because the mode decides whether the runner or Qt Test
 * writes those outputs. Errors are returned as text in ParsedOptions, and the checks that need the
 * whole line come last.
 */
#include "suite_options.h"

namespace conformance {

namespace {

// Qt Test's options that take the next argument as their value.
bool takesValue(const QString& option) {
    // An option with a value that is missing from this list would have its value read as a case
    // selector: without the entry, "-maxwarnings 50" would select a case called "50".
    static const QStringList withValue = {QStringLiteral("-o"),
                                          QStringLiteral("-maxwarnings"),
                                          QStringLiteral("-eventdelay"),
                                          QStringLiteral("-keydelay"),
                                          QStringLiteral("-mousedelay"),
                                          QStringLiteral("-iterations"),
                                          QStringLiteral("-median"),
                                          QStringLiteral("-minimumvalue"),
                                          QStringLiteral("-minimumtotal"),
                                          QStringLiteral("-perfcounter"),
                                          QStringLiteral("-repeat")};
    return withValue.contains(option);
}

// "-o FILE,FORMAT" or "-o FILE": where one output goes. The runner keeps it, since it
// writes one text report and one JUnit report for the whole run.
QString takeOutput(SuiteOptions& options, const QString& value) {
    // The split is at the last comma, so a file name may hold commas if a format follows:
    // "a,b.xml,junitxml" gives the file "a,b.xml". Without the format, "a,b.xml" is read as file
    // "a" in format "b.xml" and refused.
    const qsizetype comma = value.lastIndexOf(QLatin1Char(','));
    const QString file = comma < 0 ? value : value.left(comma);
    const QString format = comma < 0 ? QStringLiteral("txt") : value.mid(comma + 1);
    if (file.isEmpty())
        return QStringLiteral("-o needs a file name (or - for standard output): ") + value;
    if (format == QLatin1String("txt"))
        options.textOutputs << file;
    else if (format == QLatin1String("junitxml"))
        options.junitOutputs << file;
    else
        return QStringLiteral("the runner writes the formats txt and junitxml, not \"") + format +
               QStringLiteral("\"; --in-process leaves every format to Qt Test");
    return {};
}

} // namespace

ParsedOptions parseSuiteOptions(const QStringList& arguments, const QString& progIdFallback,
                                const QString& roleFallback) {
    ParsedOptions parsed;
    SuiteOptions& options = parsed.options;
    // The fallbacks go in first so that an argument can replace them. An empty role fallback
    // leaves the default of SuiteOptions in place.
    options.progId = progIdFallback;
    if (!roleFallback.isEmpty())
        options.role = roleFallback;
    QStringList outputs;
    // Starts at 1, since the first argument is the program's name. A bad value sets parsed.error
    // but the loop goes on, so the last such error is the one reported.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument.startsWith(QLatin1String("--progid="))) {
            options.progId = argument.mid(9);
        } else if (argument.startsWith(QLatin1String("--role="))) {
            options.role = argument.mid(7);
        } else if (argument.startsWith(QLatin1String("--timeout="))) {
            bool ok = false;
            // toInt() gives 0 for text that is no number, and zero and negative values are refused
            // too, so an accepted timeout is at least one second.
            options.caseTimeoutSeconds = argument.mid(10).toInt(&ok);
            if (!ok || options.caseTimeoutSeconds <= 0)
                parsed.error = QStringLiteral("--timeout takes a whole number of seconds, not ") +
                               argument.mid(10);
        } else if (argument.startsWith(QLatin1String("--font="))) {
            const QString value = argument.mid(7);
            const qsizetype comma = value.lastIndexOf(QLatin1Char(','));
            bool ok = false;
            options.stripFontPoints = comma < 0 ? 0 : value.mid(comma + 1).toDouble(&ok);
            options.stripFontFamily = comma < 0 ? QString() : value.left(comma).trimmed();
            if (!ok || options.stripFontPoints <= 0 || options.stripFontFamily.isEmpty())
                parsed.error = QStringLiteral("--font takes FAMILY,POINTS, such as \"DejaVu "
                                              "Serif,12\", not ") +
                               value;
        } else if (argument == QLatin1String("--in-process")) {
            // Each mode option overwrites the one before, so the last on the command line wins.
            options.mode = SuiteOptions::Mode::InProcess;
        } else if (argument == QLatin1String("--check-creation")) {
            options.mode = SuiteOptions::Mode::CheckCreation;
        } else if (argument == QLatin1String("--list-cases")) {
            options.mode = SuiteOptions::Mode::ListCases;
        } else if (argument.startsWith(QLatin1String("--run-case="))) {
            options.mode = SuiteOptions::Mode::RunCase;
            options.runCase = argument.mid(11);
        } else if (argument.startsWith(QLatin1String("--journal="))) {
            options.journal = argument.mid(10);
        } else if (argument.startsWith(QLatin1String("--"))) {
            // This branch must stand after the known "--" options and before the test for a single
            // "-", which would match them too and pass a misspelt runner option on to Qt Test.
            parsed.error = QStringLiteral("unknown option ") + argument;
        } else if (argument.startsWith(QLatin1Char('-'))) {
            // These flags are only noted here; the option itself still goes on to Qt Test below.
            if (argument == QLatin1String("-functions") || argument == QLatin1String("-datatags") ||
                argument == QLatin1String("-help"))
                options.listingOnly = true;
            if (argument == QLatin1String("-v1") || argument == QLatin1String("-v2") ||
                argument == QLatin1String("-vs"))
                options.verbose = true;
            if (argument == QLatin1String("-silent"))
                options.silent = true;
            if (takesValue(argument)) {
                if (i + 1 >= arguments.size()) {
                    // The value would lie past the end of the list. Leaving the loop loses
                    // nothing, as this was the last argument, and the checks after it keep this
                    // error.
                    parsed.error = argument + QStringLiteral(" needs a value");
                    break;
                }
                // The value of -o is set aside because a mode option may still follow, as in "-o
                // run.xml,junitxml --in-process". Other options go on as a pair, with the index
                // moved past the value.
                if (argument == QLatin1String("-o"))
                    outputs << arguments[++i];
                else
                    options.qtTestOptions << argument << arguments[++i];
            } else {
                options.qtTestOptions << argument;
            }
        } else {
            // What has no leading dash is a selector in the form function[:tag].
            options.selectors << argument;
        }
    }
    if (options.mode != SuiteOptions::Mode::Run || options.listingOnly) {
        // Qt Test writes every format itself.
        for (const QString& output : outputs)
            options.qtTestOptions << QStringLiteral("-o") << output;
    } else {
        // Only a normal run splits the outputs into text and JUnit files; a format the runner
        // cannot write becomes an error here.
        for (const QString& output : outputs)
            if (const QString error = takeOutput(options, output); !error.isEmpty())
                parsed.error = error;
    }
    // These checks run only while no error is set, so the first one to fail keeps its message. A
    // ProgID is required in every mode, and an empty "--progid=" counts as none, even when a
    // fallback was given.
    if (parsed.error.isEmpty() && options.progId.isEmpty())
        parsed.error = QStringLiteral("no ProgID: give --progid=PROGID");
    if (parsed.error.isEmpty() && options.role != QLatin1String("tabstrip") &&
        options.role != QLatin1String("imagelist"))
        parsed.error = QStringLiteral("--role is tabstrip or imagelist, not ") + options.role;
    // The case process needs the journal file named on its command line, so --run-case is refused
    // without it.
    if (parsed.error.isEmpty() && options.mode == SuiteOptions::Mode::RunCase &&
        options.journal.isEmpty())
        parsed.error = QStringLiteral("--run-case needs --journal=FILE");
    return parsed;
}

// The 120 s and Tahoma 8.25 in this text are written out by hand, so a change to either default
// has to be repeated here.
QString suiteUsage(const QString& program) {
    return QStringLiteral("usage: ") + program +
           QStringLiteral(
               " --progid=PROGID [--role=tabstrip|imagelist] [--timeout=SECONDS]\n"
               "       [--font=FAMILY,POINTS] [--in-process] [Qt Test options]\n"
               "       [function[:tag] ...]\n"
               "Each case runs in a process of its own; a case that crashes, aborts, lets an\n"
               "exception escape or runs longer than --timeout (120 s) fails alone. The run\n"
               "ends with a summary of every case; -o FILE,junitxml writes a JUnit report\n"
               "and -o FILE,txt the text. The exit code is the number of cases that did\n"
               "not pass. --in-process runs every case in one process, as Qt Test does.\n"
               "--font gives the strip that stored font in every case, in place of the\n"
               "tester's Tahoma 8.25.\n");
}

} // namespace conformance
