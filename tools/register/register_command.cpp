/*
 * Turns a command line into one operation on the component registrations and an exit status. run()
 * picks the operation by the verb together with the number of arguments; a combination it does not
 * know prints the usage as an error and gives 2. The operations share one registrations object,
 * print their results to the output stream, and let exceptions rise to run(), which turns them
 * into a message and status 1.
 */
#include "tools/register/register_command.h"

#include "hosting/runtime_error.h"
#include "runtime/component_module_loader.h"
#include "runtime/quoted.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace tools {

using rt::quoted;

namespace {

// Fills up to width + 1 characters, so there is a gap before the next column; longer text still
// gets one space. At width 8 a 4-letter text gets 5 spaces, and a 10-letter text gets max(1, -1) =
// 1.
QString padded(const QString& text, qsizetype width) {
    return text + QString(std::max<qsizetype>(1, width - text.size() + 1), QLatin1Char(' '));
}

} // namespace

RegisterCommand::RegisterCommand(rt::ComponentRegistrations registrations, QTextStream& out,
                                 QTextStream& err)
    : registrations_(std::move(registrations)), out_(out), err_(err) {}

QString RegisterCommand::usage() {
    return QStringLiteral(
        "Usage:\n"
        "  tabhost-register add PROGID MODULE   register the module file for the ProgID\n"
        "  tabhost-register list                every registration; the first of a ProgID wins\n"
        "  tabhost-register remove PROGID       remove your registration of the ProgID\n"
        "  tabhost-register restore             remove all of your registrations\n"
        "  tabhost-register -h, --help          this text\n"
        "  tabhost-register --version           the version\n");
}

int RegisterCommand::run(const QStringList& arguments) {
    // Without arguments value(0) is an empty string, which matches no verb and so ends at the
    // usage with status 2.
    const QString verb = arguments.value(0);
    const qsizetype count = arguments.size();
    try {
        if (verb == QLatin1String("add") && count == 3)
            return add(arguments[1], arguments[2]);
        if (verb == QLatin1String("list") && count == 1)
            return list();
        if (verb == QLatin1String("remove") && count == 2)
            return remove(arguments[1]);
        if (verb == QLatin1String("restore") && count == 1)
            return restore();
        // Help is given whatever follows the verb, while the other verbs need their exact number
        // of arguments.
        if (verb == QLatin1String("help") || verb == QLatin1String("--help") ||
            verb == QLatin1String("-h")) {
            out_ << usage();
            return 0;
        }
        if (verb == QLatin1String("--version") && count == 1) {
            out_ << QStringLiteral("tabhost-register " TESTER_VERSION "\n");
            return 0;
        }
    } catch (const std::exception& error) {
        // Out of memory or anything else: a message and a status, never an abort.
        err_ << rt::printable(hosting::errorDescription(error)) << '\n';
        return 1;
    }
    err_ << usage();
    return 2;
}

int RegisterCommand::add(const QString& progId, const QString& modulePath) {
    // Both checks come before the registering call, so a ProgID or module refused by an exception
    // leaves the registrations as they were.
    rt::ComponentRegistrations::requireValidProgId(progId);
    // The absolute path is stored, so the registration does not depend on the directory in which
    // the command was run.
    const QString module = QDir::cleanPath(QFileInfo(modulePath).absoluteFilePath());
    // The host's own checks, short of running the module: a registration that could
    // only fail at start-up is refused now, with the same words.
    rt::ComponentModuleLoader::inspect(progId, module);
    registrations_.registerModule(progId, module);
    out_ << "Registered " << quoted(module) << " for " << quoted(progId) << '\n';
    return 0;
}

int RegisterCommand::list() {
    out_ << "Registration folders, searched in this order:\n";
    for (const rt::ComponentRegistrations::Folder& f : registrations_.folders()) {
        out_ << "  " << padded(rt::ComponentRegistrations::originName(f.origin), 8)
             << rt::printable(f.path);
        const QString fault = rt::ComponentRegistrations::folderFault(f.path);
        if (!fault.isEmpty())
            out_ << " (unusable: " << fault << ')';
        out_ << '\n';
    }
    const std::vector<rt::ComponentRegistrations::Registration> all = registrations_.all();
    if (all.empty()) {
        out_ << "No component is registered.\n";
        return 0;
    }
    // The longest ProgID sets the width of the first column.
    qsizetype width = 0;
    for (const auto& r : all)
        width = std::max(width, r.progId.size());
    out_ << '\n' << padded(QStringLiteral("ProgID"), width) << "from     state       module\n";
    QSet<QString> seen;
    for (const auto& r : all) {
        // The entries come in order of precedence, so the first one met for a ProgID wins and
        // later ones are overridden. This does not look at faults: an unusable first entry is
        // still shown as the winner.
        const bool wins = !seen.contains(r.progId);
        seen.insert(r.progId);
        out_ << padded(r.progId, width)
             << padded(rt::ComponentRegistrations::originName(r.origin), 8)
             << padded(wins ? QStringLiteral("wins") : QStringLiteral("overridden"), 11);
        if (r.fault.isEmpty())
            out_ << rt::printable(r.modulePath) << '\n';
        else
            out_ << "unusable: " << quoted(r.file) << ": " << r.fault << '\n';
    }
    return 0;
}

int RegisterCommand::remove(const QString& progId) {
    // Having nothing to remove is a refusal with status 1 here, whereas restore() counts it as
    // done.
    if (!registrations_.unregister(progId)) {
        err_ << "You have no registration of " << quoted(progId)
             << "; the system's and the built-in ones stay\n";
        return 1;
    }
    out_ << "Removed your registration of " << quoted(progId) << '\n';
    return 0;
}

int RegisterCommand::restore() {
    const QStringList removed = registrations_.restoreBuiltIn();
    if (removed.isEmpty())
        out_ << "You have no registrations: the built-in ones are in use\n";
    for (const QString& progId : removed)
        out_ << "Removed your registration of " << quoted(progId) << '\n';
    return 0;
}

} // namespace tools
