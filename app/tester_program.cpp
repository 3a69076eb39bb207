#include "app/tester_program.h"

#include "app/loaded_modules.h"
#include "app/startup.h"
#include "runtime/component_registry.h"
#include "runtime/dialogs.h"
#include "runtime/guarded_application.h"
#include "runtime/message_box_dialog.h"
#include "runtime/quoted.h"
#include "window/frm_tab_test_description.h"
#include "window/frmTabTest.h"
#include "window/pictures/stored_pictures.h"

#include <QApplication>

#include <cstdio>

namespace app {

int runTesterProgram(int argc, char* argv[],
                     const std::function<rt::ComponentRegistry()>& makeRegistry) {
    // What a component's widget throws while handling an event is shown, not fatal.
    rt::GuardedApplication application(argc, argv);
    const QString title = QString::fromLatin1(window::ApplicationTitle);
    QApplication::setApplicationName(title);
    QApplication::setWindowIcon(pictures::testerIcon());

    const rt::ComponentRegistry registry = makeRegistry();
    for (const QString& line : loadedModuleLines(registry, window::frmTabTestDescription()))
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(line));
    const auto window = startTester(registry, [&title](const QString& fault) {
        // Printable: a NUL in a component's text would cut the line short.
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(rt::printable(fault)));
        // The runtime's own box: it wraps a long path anywhere, where QMessageBox's
        // label ran off the screen.
        rt::MessageBoxDialog box(nullptr, title, fault, rt::MsgBox::Critical | rt::MsgBox::OkOnly);
        box.exec();
    });
    if (!window)
        return 1;
    return QApplication::exec();
}

} // namespace app
