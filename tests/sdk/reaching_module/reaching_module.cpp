// Declares a function of the forms runtime by hand, as a component might that copied
// a header it should not have, and calls it.
#include <QString>

namespace rt {
QString formsRuntimeOnly(const QString& text);
}

QString reachIntoTheRuntime() {
    return rt::formsRuntimeOnly(QStringLiteral("tabTest"));
}
