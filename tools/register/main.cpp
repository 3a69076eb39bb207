/*
 * Runs the register command on the arguments after the program's name and returns its status as
 * the exit code.
 */
#include "tools/register/register_command.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    tools::RegisterCommand command(rt::ComponentRegistrations::platform(), out, err);
    return command.run(QCoreApplication::arguments().mid(1));
}
