#pragma once

#include <QString>

#include <functional>

class QEvent;
class QObject;
class QWidget;

namespace rt {

// The one place where what a hosted component's widget throws while Qt delivers it an
// event is caught: GuardedApplication::notify. A hosted control registers its widget
// with the text that names it and the way to show an error; a failure in that widget
// or one of its children is then shown once the event is over, and the program goes
// on. A widget that fails while painting is painted no more, so that a paint that
// always throws cannot bring one box after another.
class ComponentEventGuard {
public:
    using Report = std::function<void(const QString& fault)>;

    // `who` names the control and the component: `tabTest: "ProgID" from "file"`.
    static void watch(QWidget* root, const QString& who, Report report);
    static void unwatch(QWidget* root);

    // Whether the event is to be dropped: a paint for a widget whose painting failed.
    static bool suppressed(QObject* receiver, const QEvent* event);
    // Call inside a catch block, for the exception that delivering the event raised.
    static void failed(QObject* receiver, const QEvent* event);
};

} // namespace rt
