#pragma once

#include "hosting/variant.h"

#include <QRect>
#include <QString>

namespace conformance {

inline constexpr int TwipsPerPixel = 15;

inline rt::Variant i4(int value) {
    return rt::Variant::i4(value);
}

inline rt::Variant text(const char* value) {
    return rt::Variant::text(QString::fromUtf8(value));
}

inline QString rectText(const QRect& r) {
    return QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

inline bool isVertical(int align) {
    return align == 1 || align == 3;
}

// The tester's six tabs.
inline const char* const TesterCaptions[] = {"Editor",  "Editor Format", "General",
                                             "Docking", "Environment",   "Advanced"};

} // namespace conformance
