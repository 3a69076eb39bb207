#pragma once

#include "hosting/dispatch.h"

#include <span>

namespace components {

// A member of a hosted component as the tester's side of the contract names it.
struct MemberName {
    rt::DispId id;
    const char* name;
};

// Calls a member of a hosted component. A component may fail with anything, not only
// with a described error: whatever it throws comes out as an rt::RuntimeError, and one
// with an empty description is given one that names the component and the member.
rt::Variant invokeMember(rt::Dispatch& object, const char* component,
                         std::span<const MemberName> members, rt::DispId id, rt::InvokeKind kind,
                         std::span<const rt::Variant> args);

} // namespace components
