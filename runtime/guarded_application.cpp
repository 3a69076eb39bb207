/*
 * Event delivery passes through notify, which drops what the guard suppresses and reports to it an
 * exception that escapes a handler, so the event loop goes on.
 */
#include "runtime/guarded_application.h"

#include "runtime/component_event_guard.h"

namespace rt {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    if (ComponentEventGuard::suppressed(receiver, event))
        return true;
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ComponentEventGuard::failed(receiver, event);
        return true;
    }
}

} // namespace rt
