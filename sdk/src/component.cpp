#include "hosting/component.h"

namespace hosting {

// Out of line, so that the types' identities are the hosting library's alone and a
// component built in a module is the host's Component.
EventSink::~EventSink() = default;
Component::~Component() = default;

} // namespace hosting
