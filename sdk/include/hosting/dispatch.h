#pragma once

#include "hosting/hosting_export.h"
#include "hosting/variant.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace hosting {

using DispId = std::int32_t;

enum class InvokeKind { PropertyGet, PropertyPut, Method };

HOSTING_EXPORT QString invokeKindName(InvokeKind kind);

// A late-bound object: every member is reached by its dispatch id, never by name.
// Arguments come in call order; a put carries the new value as its last argument.
// A member that cannot do what it is asked throws RuntimeError with a description.
class HOSTING_EXPORT Dispatch {
public:
    virtual ~Dispatch();
    virtual Variant invoke(DispId id, InvokeKind kind, std::span<const Variant> args) = 0;

    Variant get(DispId id, std::initializer_list<Variant> args = {}) {
        return invoke(id, InvokeKind::PropertyGet,
                      std::span<const Variant>(args.begin(), args.size()));
    }
    void put(DispId id, const Variant& value) {
        invoke(id, InvokeKind::PropertyPut, std::span<const Variant>(&value, 1));
    }
    Variant call(DispId id, std::initializer_list<Variant> args = {}) {
        return invoke(id, InvokeKind::Method, std::span<const Variant>(args.begin(), args.size()));
    }
};

// Helpers for implementers: check an invocation's shape with messages that name the
// member, so a wrong call reads as such rather than as a crash.
HOSTING_EXPORT void requireArgumentCount(const QString& member, std::span<const Variant> args,
                                         std::size_t min, std::size_t max);
[[noreturn]] HOSTING_EXPORT void throwUnknownMember(const QString& object, DispId id,
                                                    InvokeKind kind);
[[noreturn]] HOSTING_EXPORT void throwWrongKind(const QString& member, InvokeKind kind);

} // namespace hosting
