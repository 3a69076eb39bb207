#pragma once

#include <QString>

namespace reliability {

struct MonkeyFailure {
    QString invariant; // short name: the same fault gives the same name
    QString detail;

    // The same failure instance: the same invariant, and a detail that differs at most
    // in its numbers.
    bool sameAs(const MonkeyFailure& other) const;
};

// Thrown by a check to end the step with its failure.
struct Failed {
    MonkeyFailure failure;
};

[[noreturn]] void fail(const QString& invariant, const QString& detail);

} // namespace reliability
