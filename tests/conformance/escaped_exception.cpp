/*
 * Puts the exception being handled into words: its type comes from the C++ runtime, its text or
 * value from throwing it again into typed handlers. The terminate handler uses the same words, so
 * a process that ends there names the cause first.
 */
#include "escaped_exception.h"

#include "call_journal.h"

#include "hosting/runtime_error.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

namespace conformance {

namespace {

QString currentTypeName() {
    // Null when no exception is being handled or when it is not a C++ one.
    const std::type_info* type = abi::__cxa_current_exception_type();
    if (!type)
        return QStringLiteral("something of unknown type");
    int status = 0;
    // The demangler allocates with malloc, so the name must go back through free, not delete.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type->name(), nullptr, nullptr, &status), std::free);
    return QString::fromLatin1(status == 0 && name ? name.get() : type->name());
}

QString described(const QString& type, const QString& text) {
    return text.trimmed().isEmpty() ? type + QStringLiteral(" with an empty description")
                                    : type + QStringLiteral(": ") + text;
}

} // namespace

QString describeCurrentException() {
    const QString type = currentTypeName();
    try {
        // A bare throw needs an exception in handling; without one it calls std::terminate.
        throw;
    } catch (const hosting::RuntimeError& error) {
        return described(type, error.description());
    } catch (const std::exception& error) {
        return described(type, QString::fromLocal8Bit(error.what()));
    } catch (int value) {
        return QStringLiteral("an int, ") + QString::number(value);
    } catch (long value) {
        return QStringLiteral("a long, ") + QString::number(value);
    } catch (const char* text) {
        return QStringLiteral("a C string, \"") + QString::fromLocal8Bit(text) + QLatin1Char('"');
    } catch (...) {
        return QStringLiteral("a ") + type + QStringLiteral(", which is no std::exception");
    }
}

void reportExceptionsAtTerminate() {
    std::set_terminate([] {
        QString what = QStringLiteral("std::terminate was called with no exception");
        // Terminate can also come without an exception, for instance from destroying a thread that
        // is still joinable.
        if (std::current_exception()) {
            try {
                // Thrown again so that describeCurrentException runs inside a catch block. An int
                // 42 ends up as "terminate: escaped: an int, 42".
                std::rethrow_exception(std::current_exception());
            } catch (...) {
                what = QStringLiteral("escaped: ") + describeCurrentException();
            }
        }
        journal::Step(QStringLiteral("terminate: ") + what);
        std::fprintf(stderr, "terminate: %s\n", qPrintable(what));
        std::fflush(stderr);
        std::abort();
    });
}

} // namespace conformance
