#pragma once

#include "hosting/hosting_export.h"

#include <QString>

#include <exception>
#include <string>

namespace hosting {

// The one error type of the hosting layer. Components, controls and conversions all
// raise it; the window shows its description, so the text must name what was wrong.
// Its type lives in the hosting library alone, so that an error thrown inside a module
// is caught as this type by the host.
class HOSTING_EXPORT RuntimeError : public std::exception {
public:
    explicit RuntimeError(QString description);
    ~RuntimeError() override;
    RuntimeError(const RuntimeError&) = default;
    RuntimeError& operator=(const RuntimeError&) = default;

    const QString& description() const noexcept { return description_; }
    const char* what() const noexcept override;

private:
    QString description_;
    std::string utf8_;
};

// What to show for any error: a RuntimeError's own description, or the text of
// another exception (std::bad_alloc and the like) that escaped a procedure.
inline QString errorDescription(const std::exception& error) {
    if (const auto* runtimeError = dynamic_cast<const RuntimeError*>(&error))
        return runtimeError->description();
    return QString::fromLocal8Bit(error.what());
}

// What to show for the exception being handled, whatever was thrown; call it only
// inside a catch block. A component may throw anything, and an error may come without
// a text: neither reaches the user as a crash or as an empty box.
inline QString currentErrorDescription() {
    QString description;
    try {
        throw;
    } catch (const std::exception& error) {
        description = errorDescription(error).trimmed();
    } catch (...) {
        return QStringLiteral("Something that is not an error was thrown; it carries no "
                              "description");
    }
    return description.isEmpty() ? QStringLiteral("An error was raised without a description")
                                 : description;
}

} // namespace hosting
