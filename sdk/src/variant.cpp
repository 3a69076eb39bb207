/*
 * Implements a value that holds one of several types or refers to another Variant, with the
 * conversions between them. Readers first go through value(), which follows a reference to its
 * target. The numeric conversions then share numeric(), which yields a double, and each narrows or
 * tests that double in its own way. A conversion that is not possible throws a RuntimeError with a
 * short reason, which callers elsewhere put into longer messages.
 */
#include "hosting/variant.h"

#include "hosting/runtime_error.h"
#include "hosting/whole_number.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace hosting {

namespace {

RuntimeError typeMismatch() {
    return RuntimeError(QStringLiteral("Type mismatch"));
}

// Text converts to a number when it reads as a plain decimal number, blanks around it
// allowed; from_chars is locale independent, unlike strtod after setlocale.
double parseNumber(const QString& text) {
    const QString trimmed = text.trimmed();
    // The same numbers that a Boolean gives: -1 for True and 0 for False, in any letter case.
    if (trimmed.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return -1;
    if (trimmed.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return 0;
    // A character outside Latin-1 becomes '?', which the checks below refuse as part of a number.
    const QByteArray bytes = trimmed.toLatin1();
    const char* first = bytes.constData();
    const char* last = first + bytes.size();
    bool negative = false;
    // from_chars takes no leading '+', so the sign is read by hand. Just one is taken: "+-5" fails
    // because '-' is neither a digit nor a point.
    if (first != last && (*first == '+' || *first == '-')) {
        negative = *first == '-';
        ++first;
    }
    // from_chars would also take "inf" and "nan"; a number starts with a digit or a point.
    if (first == last || !(std::isdigit(static_cast<unsigned char>(*first)) || *first == '.') ||
        trimmed.size() != bytes.size())
        throw typeMismatch();
    double parsed = 0;
    const auto [end, error] = std::from_chars(first, last, parsed);
    if (error == std::errc::result_out_of_range)
        throw RuntimeError(QStringLiteral("Overflow"));
    // The whole text has to be used up: "1e5" is a number, "12abc" is a type mismatch.
    if (error != std::errc() || end != last)
        throw typeMismatch();
    return negative ? -parsed : parsed;
}

} // namespace

Variant Variant::null() {
    return Variant(Storage(NullValue{}));
}
Variant Variant::i2(std::int16_t value) {
    return Variant(Storage(value));
}
Variant Variant::i4(std::int32_t value) {
    return Variant(Storage(value));
}
Variant Variant::r4(float value) {
    return Variant(Storage(value));
}
Variant Variant::r8(double value) {
    return Variant(Storage(value));
}
Variant Variant::boolean(bool value) {
    // True is -1, all bits set, so it also reads as -1 when a number is asked for.
    return Variant(Storage(BoolValue{static_cast<std::int16_t>(value ? -1 : 0)}));
}
Variant Variant::text(QString value) {
    return Variant(Storage(std::move(value)));
}
Variant Variant::object(std::shared_ptr<Dispatch> value) {
    return Variant(Storage(std::move(value)));
}
// Takes the address of the target's own value(), so a reference to a reference points straight at
// the final Variant and value() needs to follow one step only. The target is not owned and must
// outlive the result.
Variant Variant::byRef(Variant& target) {
    return Variant(Storage(&target.value()));
}

const Variant& Variant::value() const {
    if (const auto* target = std::get_if<Variant*>(&storage_))
        return **target;
    return *this;
}

Variant& Variant::value() {
    if (auto* target = std::get_if<Variant*>(&storage_))
        return **target;
    return *this;
}

// Writes through a reference into its target and does not rebind it, so other references to that
// target see the change. The new value is resolved first; what gets stored is a plain value, not a
// reference.
void Variant::assign(const Variant& newValue) {
    Variant& target = value();
    target.storage_ = newValue.value().storage_;
}

VarType Variant::type() const {
    const Storage& s = value().storage_;
    // The numbers are positions in the list of types that Storage declares; a change of order
    // there must be repeated here. A reference cannot turn up, because value() has already
    // followed it.
    switch (s.index()) {
    case 0:
        return VarType::Empty;
    case 1:
        return VarType::Null;
    case 2:
        return VarType::I2;
    case 3:
        return VarType::I4;
    case 4:
        return VarType::R4;
    case 5:
        return VarType::R8;
    case 6:
        return VarType::Bool;
    case 7:
        return VarType::Text;
    default:
        return VarType::Object;
    }
}

// The common step of the number conversions: Empty gives 0, True gives -1 and text is parsed,
// while Null and objects throw.
double Variant::numeric() const {
    const Storage& s = value().storage_;
    if (std::holds_alternative<std::monostate>(s))
        return 0;
    if (std::holds_alternative<NullValue>(s))
        throw RuntimeError(QStringLiteral("Invalid use of Null"));
    if (const auto* v = std::get_if<std::int16_t>(&s))
        return *v;
    if (const auto* v = std::get_if<std::int32_t>(&s))
        return *v;
    if (const auto* v = std::get_if<float>(&s))
        return *v;
    if (const auto* v = std::get_if<double>(&s))
        return *v;
    if (const auto* v = std::get_if<BoolValue>(&s))
        return v->bits;
    if (const auto* v = std::get_if<QString>(&s))
        return parseNumber(*v);
    throw typeMismatch();
}

// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The range is checked after
// rounding: 32767.5 becomes 32768 and throws Overflow.
std::int16_t Variant::toInt16() const {
    return toWholeInt16(numeric());
}

std::int32_t Variant::toInt32() const {
    return toWholeInt32(numeric());
}

double Variant::toDouble() const {
    const double v = numeric();
    // Infinity counts as an overflow, but NaN is passed on.
    if (!std::isfinite(v) && !std::isnan(v))
        throw RuntimeError(QStringLiteral("Overflow"));
    return v;
}

float Variant::toFloat() const {
    const double v = numeric();
    if (std::isnan(v))
        return std::numeric_limits<float>::quiet_NaN();
    // Checked before the cast, since a double beyond the range of float has no defined result
    // there. Infinity is caught here as well.
    if (std::fabs(v) > std::numeric_limits<float>::max())
        throw RuntimeError(QStringLiteral("Overflow"));
    return static_cast<float>(v);
}

bool Variant::toBool() const {
    const double v = numeric();
    // Nothing is rounded, so 0.5 is true. Text goes through the number parser: "False" and "0" are
    // false, and "abc" throws.
    return v != 0;
}

QString Variant::toText() const {
    const Storage& s = value().storage_;
    if (std::holds_alternative<std::monostate>(s))
        return {};
    if (std::holds_alternative<NullValue>(s))
        throw RuntimeError(QStringLiteral("Invalid use of Null"));
    if (const auto* v = std::get_if<QString>(&s))
        return *v;
    if (const auto* v = std::get_if<std::int16_t>(&s))
        return wholeNumberText(*v);
    if (const auto* v = std::get_if<std::int32_t>(&s))
        return wholeNumberText(*v);
    // 7 digits for float and 15 for double hide the binary rounding error: 0.1 as a float shows as
    // 0.1, not as 0.100000001.
    if (const auto* v = std::get_if<float>(&s))
        return QString::number(*v, 'g', 7);
    if (const auto* v = std::get_if<double>(&s))
        return QString::number(*v, 'g', 15);
    if (const auto* v = std::get_if<BoolValue>(&s))
        return v->bits ? QStringLiteral("True") : QStringLiteral("False");
    throw typeMismatch();
}

// Other types are not converted to an object. A null pointer that was stored as an object comes
// back as null without a throw.
std::shared_ptr<Dispatch> Variant::toObject() const {
    if (const auto* v = std::get_if<std::shared_ptr<Dispatch>>(&value().storage_))
        return *v;
    throw typeMismatch();
}

QString varTypeName(VarType type) {
    switch (type) {
    case VarType::Empty:
        return QStringLiteral("VT_EMPTY");
    case VarType::Null:
        return QStringLiteral("VT_NULL");
    case VarType::I2:
        return QStringLiteral("VT_I2");
    case VarType::I4:
        return QStringLiteral("VT_I4");
    case VarType::R4:
        return QStringLiteral("VT_R4");
    case VarType::R8:
        return QStringLiteral("VT_R8");
    case VarType::Bool:
        return QStringLiteral("VT_BOOL");
    case VarType::Text:
        return QStringLiteral("VT_BSTR");
    case VarType::Object:
        return QStringLiteral("VT_DISPATCH");
    }
    // Reached only by a value that the switch does not name.
    return QStringLiteral("VT_?");
}

// type() looks through the reference, so the base name is the target's: a reference to an I4 shows
// as VT_BYREF|VT_I4.
QString Variant::typeName() const {
    const QString base = varTypeName(type());
    return isByRef() ? QStringLiteral("VT_BYREF|") + base : base;
}

// Gives the type and the value for messages, such as VT_I4 5 or VT_BSTR "abc". Null and objects
// get fixed words because toText() would throw for them, and this method is called while another
// error is being described.
QString Variant::debugText() const {
    QString shown;
    switch (type()) {
    case VarType::Empty:
        shown = QStringLiteral("Empty");
        break;
    case VarType::Null:
        shown = QStringLiteral("Null");
        break;
    case VarType::Object:
        shown = QStringLiteral("object");
        break;
    case VarType::Text:
        shown = QLatin1Char('"') + toText() + QLatin1Char('"');
        break;
    default:
        shown = toText();
        break;
    }
    return typeName() + QLatin1Char(' ') + shown;
}

// A reference never equals a plain value, but two references are equal when their targets hold
// equal values. The stored types must match too, so an I2 of 1 differs from an I4 of 1. Objects
// are equal only if they are the same object.
bool operator==(const Variant& a, const Variant& b) {
    if (a.isByRef() != b.isByRef())
        return false;
    return a.value().storage_ == b.value().storage_;
}

} // namespace hosting
