#pragma once

#include <QString>

namespace conformance {

// What is being thrown, by its type and, where it has one, its text or value: "an
// int, 42", "hosting::RuntimeError with an empty description". Call it only inside a catch
// block.
QString describeCurrentException();

// Makes std::terminate say which exception ended the process, on stderr and in the
// journal, before it aborts.
void reportExceptionsAtTerminate();

} // namespace conformance
