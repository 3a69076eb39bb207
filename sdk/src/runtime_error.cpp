/*
 * Carries an error description as a QString and as UTF-8, converted at construction so that what()
 * only hands out a pointer.
 */
#include "hosting/runtime_error.h"

namespace hosting {

// utf8_ is made from description_, so description_ has to be declared first.
RuntimeError::RuntimeError(QString description)
    : description_(std::move(description)), utf8_(description_.toStdString()) {}

RuntimeError::~RuntimeError() = default;

const char* RuntimeError::what() const noexcept {
    return utf8_.c_str();
}

} // namespace hosting
