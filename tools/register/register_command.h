#pragma once

#include "runtime/component_registrations.h"

#include <QStringList>
#include <QTextStream>

namespace tools {

// The registering command: registers a module file for a ProgID as the user's, lists
// the registrations with the one that wins for each ProgID, removes the user's
// registration of a ProgID, and restores the built-in state by removing all of the
// user's. What it prints goes to `out`, faults to `err`.
class RegisterCommand {
public:
    RegisterCommand(rt::ComponentRegistrations registrations, QTextStream& out, QTextStream& err);

    // The arguments after the program's name. Returns the exit status: 0 done, 1 refused
    // or failed, 2 misused.
    int run(const QStringList& arguments);

    static QString usage();

private:
    int add(const QString& progId, const QString& modulePath);
    int list();
    int remove(const QString& progId);
    int restore();

    rt::ComponentRegistrations registrations_;
    QTextStream& out_;
    QTextStream& err_;
};

} // namespace tools
