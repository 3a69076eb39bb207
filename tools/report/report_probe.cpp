// The parts of an author's report that need a strip in a window: the gallery and the
// timings, for any registered ProgID beside ours and Qt's; and which module a ProgID's
// winning registration names. tools/report/make_report.py runs it.
//   report_probe gallery PROGID FOLDER
//   report_probe timings PROGID FILE.csv COUNT,COUNT,...
//   report_probe module PROGID
#include "hosting/runtime_error.h"
#include "runtime/component_registry.h"
#include "tools/report/gallery.h"
#include "tools/report/timings.h"

#include <QApplication>
#include <QFile>
#include <QStyleFactory>
#include <QTextStream>

#include <cstdio>

namespace {

// Our strip as built-in, whatever a user registered in its place.
rt::ComponentRegistry builtInOnly() {
    std::vector<rt::ComponentRegistrations::Folder> folders;
    // Kept in a local so that the folder list walked below outlives the whole loop.
    const rt::ComponentRegistrations platform = rt::ComponentRegistrations::platform();
    for (const auto& folder : platform.folders())
        if (folder.origin == rt::ComponentRegistrations::Origin::BuiltIn)
            folders.push_back(folder);
    return rt::ComponentRegistry(rt::ComponentRegistrations(std::move(folders)));
}

// Returns 2 for a malformed command line, where a run that fails returns 1, so the caller can tell
// the two apart.
int usage() {
    std::fprintf(stderr, "usage: report_probe gallery PROGID FOLDER\n"
                         "       report_probe timings PROGID FILE.csv COUNT,COUNT,...\n"
                         "       report_probe module PROGID\n");
    return 2;
}

// The whole count list is checked before the first strip is built: "10,100" and "10,,100" both
// give two counts, while "10,0" or "10,x" ends in the usage text.
int timings(const QString& progId, const QString& file, const QString& countsText) {
    QList<int> counts;
    for (const QString& part : countsText.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int count = part.toInt(&ok);
        if (!ok || count < 1)
            return usage();
        counts << count;
    }
    const QList<report::Timing> results =
        report::timeStrips(rt::ComponentRegistry::platform(), builtInOnly(), progId, counts);
    // Opened only once the timings are in, so a run that throws leaves an existing file as it was.
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text)) {
        std::fprintf(stderr, "report_probe: cannot write %s\n", qPrintable(file));
        return 1;
    }
    QTextStream text(&out);
    text << "strip,operation,tabs,seconds\n";
    // Only the strip's name is quoted; the operation names that timeStrips gives hold no comma.
    // Seconds carry six significant digits.
    for (const report::Timing& t : results)
        text << '"' << t.strip << "\"," << t.operation << ',' << t.tabs << ','
             << QString::number(t.seconds, 'g', 6) << '\n';
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // A fixed style keeps pictures and timings independent of the desktop's own widget style.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QStringList args = QApplication::arguments().mid(1);
    // value(0) yields an empty string when no argument was given, which matches no verb and so
    // ends in the usage text. The sizes tested below count the verb itself.
    const QString verb = args.value(0);
    try {
        if (verb == QLatin1String("module") && args.size() == 2) {
            // A ProgID that is not found, or whose registration carries a fault, prints nothing
            // and is told by the exit code alone.
            const auto found = rt::ComponentRegistrations::platform().find(args[1]);
            if (!found || !found->fault.isEmpty())
                return 1;
            std::printf("%s\n", qPrintable(found->modulePath));
            return 0;
        }
        if (verb == QLatin1String("gallery") && args.size() == 3) {
            QString error;
            const int rows = report::writeGallery(rt::ComponentRegistry::platform(), builtInOnly(),
                                                  args[1], args[2], &error);
            // Only a negative result is a failure and carries a text in error; zero rows still
            // count as success.
            if (rows < 0) {
                std::fprintf(stderr, "report_probe: %s\n", qPrintable(error));
                return 1;
            }
            return 0;
        }
        if (verb == QLatin1String("timings") && args.size() == 4)
            return timings(args[1], args[2], args[3]);
    } catch (const hosting::RuntimeError& error) {
        std::fprintf(stderr, "report_probe: %s\n", qPrintable(error.description()));
        return 1;
    }
    // Reached by an unknown verb and by a known one with the wrong number of arguments.
    return usage();
}
