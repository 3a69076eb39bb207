#pragma once

#include "runtime/component_registry.h"
#include "runtime/form.h"
#include "runtime/form_description.h"

#include <memory>

namespace testing {

// A small window shaped like the tester's: a log panel with a list, a hidden command
// panel with buttons and a frame of options, and a hosted component "test.Fake".
//
//   tab order: 0 picLog, 1 lstLog, 2 picCommands, 3 cmdRemove, 4 cmdAdd, 5 fraOptions,
//   6 chkFine, 7 chkFirst, 8 chkGray (disabled), 9 lblAlign, 10 cboChoice, 11 cmdRun,
//   12 hostFake
// Access keys: R twice (cmdRemove, cmdRun), F twice (chkFirst, chkFine), A, O (frame).
rt::FormDescription sampleForm();

// Registers "test.Fake" as a visible recording component.
void registerFake(rt::ComponentRegistry& registry);

} // namespace testing
