#pragma once

#include "runtime/control.h"

#include <QString>
#include <QTest>

namespace testing {

// A control's place and size in twips, compared whole and printed readably.
struct Place {
    float left, top, width, height;
    bool operator==(const Place&) const = default;
};

inline Place placeOf(const rt::Control& control) {
    return {control.left(), control.top(), control.width(), control.height()};
}

// Found by QCOMPARE through argument-dependent lookup.
inline char* toString(const Place& p) {
    return QTest::toString(
        QStringLiteral("(%1, %2, %3 x %4)").arg(p.left).arg(p.top).arg(p.width).arg(p.height));
}

} // namespace testing
