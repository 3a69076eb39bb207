#pragma once

#include "hosting/component.h"
#include "hosting/contract.h"

#include <memory>

namespace conformance {

using Members = std::span<const hosting::ContractMember>;

// The component under test behind a journal: every call is written down as it begins
// and as it ends, so that a case that dies in a member shows which one and what came
// just before. The widget is the component's own.
std::shared_ptr<hosting::Component> journaled(std::shared_ptr<hosting::Component> component,
                                              const QString& name, Members members);

} // namespace conformance
