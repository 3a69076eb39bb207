/*
 * Shorthands for writing and checking cases: variants made from plain values, and rectangles and
 * alignments put into a form that a case can use.
 */
#pragma once

#include "hosting/variant.h"

#include <QRect>
#include <QString>

namespace conformance {

// At 96 pixels to the inch: 1440 / 96 = 15.
inline constexpr int TwipsPerPixel = 15;

inline hosting::Variant i4(int value) {
    return hosting::Variant::i4(value);
}

inline hosting::Variant text(const char* value) {
    return hosting::Variant::text(QString::fromUtf8(value));
}

inline QString rectText(const QRect& r) {
    return QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Any value other than 1 and 3 counts as horizontal.
inline bool isVertical(int align) {
    return align == 1 || align == 3;
}

// The tester's six tabs.
inline const char* const TesterCaptions[] = {"Editor",  "Editor Format", "General",
                                             "Docking", "Environment",   "Advanced"};

} // namespace conformance
