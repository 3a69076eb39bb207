#pragma once

#include "hosting/hosting_export.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <variant>

namespace hosting {

class Dispatch;

enum class VarType { Empty, Null, I2, I4, R4, R8, Bool, Text, Object };

// A late-bound value as it crosses the component boundary. A variant either holds a
// value or refers to another variant (the by-reference form), through which a callee
// may write back, as with a cancel flag.
class HOSTING_EXPORT Variant {
public:
    Variant() = default;

    static Variant null();
    static Variant i2(std::int16_t value);
    static Variant i4(std::int32_t value);
    static Variant r4(float value);
    static Variant r8(double value);
    static Variant boolean(bool value);
    static Variant text(QString value);
    static Variant object(std::shared_ptr<Dispatch> value);
    // The referenced variant must outlive every use of the reference.
    static Variant byRef(Variant& target);

    bool isByRef() const { return std::holds_alternative<Variant*>(storage_); }
    // The type of the value, looking through a reference.
    VarType type() const;
    // The value itself: this variant, or the one it refers to.
    const Variant& value() const;
    Variant& value();
    // Replaces the value. Through a reference, the referenced variant is written.
    void assign(const Variant& newValue);

    // Conversions, as late binding makes them. Each throws RuntimeError("Type mismatch"),
    // ("Overflow") or ("Invalid use of Null") when the value cannot be converted.
    std::int16_t toInt16() const;
    std::int32_t toInt32() const;
    float toFloat() const;
    double toDouble() const;
    // Any non-zero number is true.
    bool toBool() const;
    QString toText() const;
    std::shared_ptr<Dispatch> toObject() const;

    // "VT_I2", "VT_BSTR", ... with "VT_BYREF|" in front of a reference.
    QString typeName() const;
    // For messages and test output: the type and the value.
    QString debugText() const;

    friend HOSTING_EXPORT bool operator==(const Variant& a, const Variant& b);

private:
    struct NullValue {
        bool operator==(const NullValue&) const = default;
    };
    // Booleans are stored in their 16-bit form, true -1 and false 0.
    struct BoolValue {
        std::int16_t bits;
        bool operator==(const BoolValue&) const = default;
    };
    using Storage = std::variant<std::monostate, NullValue, std::int16_t, std::int32_t, float,
                                 double, BoolValue, QString, std::shared_ptr<Dispatch>, Variant*>;
    explicit Variant(Storage storage) : storage_(std::move(storage)) {}
    double numeric() const;

    Storage storage_;
};

HOSTING_EXPORT QString varTypeName(VarType type);

} // namespace hosting
