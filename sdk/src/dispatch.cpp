/*
 * Shared helpers for dispatch objects that turn a call they cannot serve into a RuntimeError whose
 * text names the member or object and what was wrong with the call.
 */
#include "hosting/dispatch.h"

#include "hosting/runtime_error.h"

namespace hosting {

Dispatch::~Dispatch() = default;

QString invokeKindName(InvokeKind kind) {
    switch (kind) {
    case InvokeKind::PropertyGet:
        return QStringLiteral("get");
    case InvokeKind::PropertyPut:
        return QStringLiteral("put");
    case InvokeKind::Method:
        return QStringLiteral("call");
    }
    // Reached by a value matching no case, so a message can still be built from it.
    return QStringLiteral("?");
}

void requireArgumentCount(const QString& member, std::span<const Variant> args, std::size_t min,
                          std::size_t max) {
    // Both bounds are inclusive: with 1 and 1, two arguments give "2 given, 1 expected"; with 0
    // and 2, three give "3 given, 0 to 2 expected".
    if (args.size() >= min && args.size() <= max)
        return;
    const QString expected =
        min == max ? QString::number(min) : QStringLiteral("%1 to %2").arg(min).arg(max);
    throw RuntimeError(QStringLiteral("%1: wrong number of arguments: %2 given, %3 expected")
                           .arg(member, QString::number(args.size()), expected));
}

void throwUnknownMember(const QString& object, DispId id, InvokeKind kind) {
    // The id is padded to eight hex digits, so 2 reads as 0x00000002.
    throw RuntimeError(
        QStringLiteral("%1 has no member with dispatch id 0x%2 (%3)")
            .arg(object,
                 QStringLiteral("%1").arg(static_cast<quint32>(id), 8, 16, QLatin1Char('0')),
                 invokeKindName(kind)));
}

void throwWrongKind(const QString& member, InvokeKind kind) {
    const QString what = kind == InvokeKind::PropertyPut   ? QStringLiteral("cannot be written")
                         : kind == InvokeKind::PropertyGet ? QStringLiteral("cannot be read")
                                                           : QStringLiteral("cannot be called");
    throw RuntimeError(QStringLiteral("%1 %2").arg(member, what));
}

} // namespace hosting
