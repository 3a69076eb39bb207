/*
 * Checks one member call and converts its arguments, turning each failure into an error that
 * starts with the member's name. A member first states the kind and count it accepts through
 * expect or expectProperty, then reads arguments by index; at does no range check, so that order
 * matters.
 */
#include "call_arguments.h"

#include "hosting/runtime_error.h"

namespace qtabbarstrip {

namespace {

// Null and objects stand for no number, text or truth value, although late binding
// would turn some of them into one.
bool isPlainValue(const rt::Variant& value) {
    // Empty is not excluded here, so it goes on to the conversion.
    return value.type() != rt::VarType::Null && value.type() != rt::VarType::Object;
}

} // namespace

void CallArguments::expect(rt::InvokeKind kind, std::size_t min, std::size_t max) const {
    if (kind_ != kind)
        rt::throwWrongKind(member_, kind_);
    rt::requireArgumentCount(member_, args_, min, max);
}

void CallArguments::expectProperty() const {
    if (kind_ == rt::InvokeKind::Method)
        rt::throwWrongKind(member_, kind_);
    // A put carries the new value as its one argument and a read carries none, so minimum and
    // maximum are the same.
    const std::size_t wanted = kind_ == rt::InvokeKind::PropertyPut ? 1 : 0;
    rt::requireArgumentCount(member_, args_, wanted, wanted);
}

template <typename Conversion>
auto CallArguments::converted(std::size_t index, const QString& what, const QString& expected,
                              Conversion conversion) const {
    // The type is tested on the value behind a reference, so a reference to Null is refused like
    // Null itself.
    const rt::Variant& value = at(index);
    if (!isPlainValue(value))
        refuse(index, what, expected, {});
    try {
        return conversion(value);
    } catch (const rt::RuntimeError& error) {
        // refuse never returns, so this path needs no value and the return type comes from the
        // conversion alone.
        refuse(index, what, expected, error.description());
    }
}

std::int32_t CallArguments::whole(std::size_t index, const QString& what) const {
    return converted(index, what, QStringLiteral("a whole number"),
                     [](const rt::Variant& value) { return value.toInt32(); });
}

QString CallArguments::text(std::size_t index, const QString& what) const {
    return converted(index, what, QStringLiteral("a text"),
                     [](const rt::Variant& value) { return value.toText(); });
}

bool CallArguments::truth(std::size_t index, const QString& what) const {
    return converted(index, what, QStringLiteral("a Boolean"),
                     [](const rt::Variant& value) { return value.toBool(); });
}

void CallArguments::fail(const QString& message) const {
    throw rt::RuntimeError(member_ + QStringLiteral(": ") + message);
}

void CallArguments::refuse(std::size_t index, const QString& what, const QString& expected,
                           const QString& cause) const {
    QString message = what + QStringLiteral(" must be ") + expected + QStringLiteral(", not ") +
                      at(index).debugText();
    // The cause is empty when the type was refused before any conversion was tried, and the
    // brackets are then left out.
    if (!cause.isEmpty())
        message += QStringLiteral(" (") + cause + QStringLiteral(")");
    fail(message);
}

} // namespace qtabbarstrip
