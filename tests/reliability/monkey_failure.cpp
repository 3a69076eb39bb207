/*
 * Lets a check end a step by exception, and compares failures without regard to the numbers in
 * their details.
 */
#include "tests/reliability/monkey_failure.h"

namespace reliability {

namespace {

// A run of digits becomes one #, so "tab 12 of 7" gives "tab # of #".
QString digitsAsHash(const QString& text) {
    QString shape;
    bool inNumber = false;
    for (QChar c : text) {
        const bool digit = c.isDigit();
        if (!digit || !inNumber)
            shape += digit ? QLatin1Char('#') : c;
        inNumber = digit;
    }
    return shape;
}

} // namespace

bool MonkeyFailure::sameAs(const MonkeyFailure& other) const {
    return invariant == other.invariant && digitsAsHash(detail) == digitsAsHash(other.detail);
}

void fail(const QString& invariant, const QString& detail) {
    throw Failed{{invariant, detail}};
}

} // namespace reliability
