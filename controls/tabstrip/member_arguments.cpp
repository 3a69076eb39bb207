/*
 * Turns call arguments into C++ values, with one shared path for failures. The typed readers each
 * pass a conversion to convert, which reports through fail, and fail puts the member's name in
 * front of the message. Indexes are not checked, so requireCount has to come first.
 */
#include "tabstrip/member_arguments.h"

#include "hosting/dispatch.h"
#include "hosting/runtime_error.h"

namespace controls {

void MemberArguments::requireCount(std::size_t min, std::size_t max) const {
    rt::requireArgumentCount(member_, args_, min, max);
}

// The return type is deduced from the body, so this definition has to stand before the functions
// that use it.
template <typename Convert>
auto MemberArguments::convert(std::size_t index, const QString& what, const QString& expected,
                              Convert conversion) const {
    const rt::Variant& value = at(index);
    // Null and objects never stand for a number, a text or a truth value here.
    if (value.type() == rt::VarType::Object || value.type() == rt::VarType::Null)
        fail(QStringLiteral("%1 must be %2, not %3").arg(what, expected, value.typeName()));
    try {
        return conversion(value);
    } catch (const rt::RuntimeError& error) {
        // A single arg() call fills all the places in one pass, so a "%1" inside the argument's
        // own text stays as it is.
        fail(QStringLiteral("%1 must be %2, not %3 (%4)")
                 .arg(what, expected, value.debugText(), error.description()));
    }
}

std::int32_t MemberArguments::whole(std::size_t index, const QString& what) const {
    return convert(index, what, QStringLiteral("a whole number"),
                   [](const rt::Variant& v) { return v.toInt32(); });
}

QString MemberArguments::text(std::size_t index, const QString& what) const {
    return convert(index, what, QStringLiteral("a text"),
                   [](const rt::Variant& v) { return v.toText(); });
}

bool MemberArguments::boolean(std::size_t index, const QString& what) const {
    return convert(index, what, QStringLiteral("a Boolean"),
                   [](const rt::Variant& v) { return v.toBool(); });
}

void MemberArguments::fail(const QString& message) const {
    throw rt::RuntimeError(member_ + QStringLiteral(": ") + message);
}

} // namespace controls
