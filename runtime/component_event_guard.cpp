/*
 * Turns an exception thrown during event delivery into a queued report for the hosted widget it
 * came from. The failed method climbs from the receiver to a watched widget, builds the text and
 * queues it, and the report runs later from the event loop. The watched widgets and the receivers
 * that may no longer paint sit in one process-wide state, which suppressed consults to drop
 * further paints.
 */
#include "runtime/component_event_guard.h"

#include "hosting/runtime_error.h"
#include "runtime/quoted.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QMetaEnum>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <cstdio>

namespace rt {

namespace {

struct Watched {
    QString who;
    ComponentEventGuard::Report report;
    bool reporting = false; // a box for this widget is queued or showing
};

struct GuardState {
    QHash<const QWidget*, Watched> watched;
    QSet<const QObject*> unpainted;
};

GuardState& state() {
    static GuardState guardState;
    return guardState;
}

QString eventName(const QEvent* event) {
    const char* key = QMetaEnum::fromType<QEvent::Type>().valueToKey(event->type());
    return key ? QString::fromLatin1(key)
               : QStringLiteral("type ") + QString::number(event->type());
}

// The watched widget that the receiver is or lies inside.
const QWidget* watchedRootOf(const QObject* receiver) {
    // The walk starts at the receiver itself and stops at the nearest watched ancestor, so a
    // failure in a watched widget nested in another is charged to the inner one.
    for (const QObject* o = receiver; o; o = o->parent())
        if (const auto* widget = qobject_cast<const QWidget*>(o);
            widget && state().watched.contains(widget))
            return widget;
    return nullptr;
}

void showLater(const QWidget* root, const QString& fault) {
    Watched& watched = state().watched[root];
    // One box at a time per widget: failures while one is queued or open add nothing.
    if (watched.reporting)
        return;
    watched.reporting = true;
    // The widget may be destroyed before the queued call runs; the pointer then reads null and the
    // fault is dropped.
    const QPointer<const QWidget> alive(root);
    QMetaObject::invokeMethod(
        qApp,
        [alive, fault] {
            if (!alive || !state().watched.contains(alive.data()))
                return;
            // A copy: the report may end the widget's hosting.
            const ComponentEventGuard::Report report = state().watched[alive.data()].report;
            report(fault);
            // Looked up afresh because the report may have unwatched or destroyed the widget, and
            // operator[] on a missing key would insert an empty entry.
            if (alive && state().watched.contains(alive.data()))
                state().watched[alive.data()].reporting = false;
        },
        Qt::QueuedConnection);
}

} // namespace

void ComponentEventGuard::watch(QWidget* root, const QString& who, Report report) {
    // Watching the same widget again replaces its name and report and clears its reporting mark.
    state().watched.insert(root, {who, std::move(report), false});
}

void ComponentEventGuard::unwatch(QWidget* root) {
    state().watched.remove(root);
}

bool ComponentEventGuard::suppressed(QObject* receiver, const QEvent* event) {
    GuardState& s = state();
    return !s.unpainted.isEmpty() && event->type() == QEvent::Paint &&
           s.unpainted.contains(receiver);
}

void ComponentEventGuard::failed(QObject* receiver, const QEvent* event) {
    const QString cause = hosting::currentErrorDescription();
    const QWidget* root = watchedRootOf(receiver);
    if (event->type() == QEvent::Paint) {
        state().unpainted.insert(receiver);
        // The set holds bare addresses. Without this removal, a new object allocated at a dead
        // one's address would be refused its paints.
        QObject::connect(receiver, &QObject::destroyed, qApp,
                         [receiver] { state().unpainted.remove(receiver); });
    }
    if (!root) {
        // Not a component's: nothing to name it by and no window to show it in.
        std::fprintf(
            stderr, "%s\n",
            qPrintable(printable(QStringLiteral("An error escaped the ") + eventName(event) +
                                 QStringLiteral(" event of ") + quoted(receiver->objectName()) +
                                 QStringLiteral(": ") + cause)));
        return;
    }
    QString fault = state().watched[root].who + QStringLiteral(" failed in its widget's ") +
                    eventName(event) + QStringLiteral(" event: ") + cause;
    if (event->type() == QEvent::Paint)
        fault += QStringLiteral("; it is painted no more");
    showLater(root, fault);
}

} // namespace rt
