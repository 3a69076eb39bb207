#pragma once

#include "hosting/contract.h"
#include "hosting/dispatch.h"

#include <span>

namespace components {

// Calls a member of a hosted component. A component may fail with anything, not only
// with a described error: whatever it throws comes out as an rt::RuntimeError, and one
// with an empty description is given one that names the component and the member.
rt::Variant invokeMember(rt::Dispatch& object, const char* component,
                         std::span<const rt::ContractMember> members, rt::DispId id,
                         rt::InvokeKind kind, std::span<const rt::Variant> args);

} // namespace components
