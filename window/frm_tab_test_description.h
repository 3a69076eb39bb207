#pragma once

#include "runtime/form_description.h"

namespace window {

inline constexpr const char* ApplicationTitle = "Zephrane TabStrip Control Tester";

// The tester window as designed: its settings, its eighteen controls in the order of
// its description, and the stored settings of the two hosted components.
rt::FormDescription frmTabTestDescription();

hosting::StoredSettings tabStripStoredSettings();
hosting::StoredSettings imageListStoredSettings();

} // namespace window
