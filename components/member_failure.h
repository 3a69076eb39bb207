#pragma once

#include "hosting/contract.h"
#include "hosting/dispatch.h"

#include <span>

namespace components {

// Calls a member of a hosted component. A component may fail with anything, not only
// with a described error: whatever it throws comes out as a hosting::RuntimeError, and one
// with an empty description is given one that names the component and the member.
hosting::Variant invokeMember(hosting::Dispatch& object, const char* component,
                              std::span<const hosting::ContractMember> members, hosting::DispId id,
                              hosting::InvokeKind kind, std::span<const hosting::Variant> args);

} // namespace components
