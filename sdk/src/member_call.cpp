/*
 * Checks a call on a named member and hands out its arguments as plain values. A handler first
 * states the kind and count it takes, then reads arguments by index. The readers share one
 * conversion path, and a value refused there ends in a RuntimeError that starts with the member's
 * name.
 */
#include "hosting/member_call.h"

#include "hosting/runtime_error.h"

namespace hosting {

namespace {

// Empty counts as plain, so it reads as 0, an empty text or False; Null and objects are refused
// before a conversion is tried.
bool isPlainValue(const Variant& value) {
    return value.type() != VarType::Null && value.type() != VarType::Object;
}

} // namespace

void MemberCall::expect(InvokeKind kind, std::size_t min, std::size_t max) const {
    if (kind_ != kind)
        throwWrongKind(member_, kind_);
    requireCount(min, max);
}

void MemberCall::expectProperty() const {
    if (kind_ == InvokeKind::Method)
        throwWrongKind(member_, kind_);
    // A put carries the new value as its one argument; the remaining kinds carry none.
    const std::size_t wanted = kind_ == InvokeKind::PropertyPut ? 1 : 0;
    requireCount(wanted, wanted);
}

void MemberCall::requireCount(std::size_t min, std::size_t max) const {
    requireArgumentCount(member_, args_, min, max);
}

template <typename Conversion>
auto MemberCall::converted(std::size_t index, const QString& what, const QString& expected,
                           Conversion conversion) const {
    const Variant& value = at(index);
    // refuse() ends in a throw, so no path leaves this function without a value.
    if (!isPlainValue(value))
        refuse(index, what, expected, {});
    try {
        return conversion(value);
    } catch (const RuntimeError& error) {
        // The conversion's own reason follows the value in brackets: must be a whole number, not
        // VT_BSTR "abc" (Type mismatch).
        refuse(index, what, expected, error.description());
    }
}

std::int32_t MemberCall::whole(std::size_t index, const QString& what) const {
    return converted(index, what, QStringLiteral("a whole number"),
                     [](const Variant& value) { return value.toInt32(); });
}

QString MemberCall::text(std::size_t index, const QString& what) const {
    return converted(index, what, QStringLiteral("a text"),
                     [](const Variant& value) { return value.toText(); });
}

bool MemberCall::boolean(std::size_t index, const QString& what) const {
    return converted(index, what, QStringLiteral("a Boolean"),
                     [](const Variant& value) { return value.toBool(); });
}

void MemberCall::fail(const QString& message) const {
    throw RuntimeError(member_ + QStringLiteral(": ") + message);
}

void MemberCall::refuse(std::size_t index, const QString& what, const QString& expected,
                        const QString& cause) const {
    // Built by concatenation: a value such as "%1" must not be read as a place marker.
    QString message = what + QStringLiteral(" must be ") + expected + QStringLiteral(", not ") +
                      at(index).debugText();
    if (!cause.isEmpty())
        message += QStringLiteral(" (") + cause + QStringLiteral(")");
    fail(message);
}

} // namespace hosting
