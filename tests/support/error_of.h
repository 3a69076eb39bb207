#pragma once

#include "hosting/runtime_error.h"

#include <QString>

#include <functional>

namespace testing {

// The description of the error the action raises; the empty text when it raises none.
inline QString errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const hosting::RuntimeError& error) {
        return error.description();
    }
    return {};
}

} // namespace testing
