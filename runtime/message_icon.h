#pragma once

#include <QPixmap>

namespace rt {

enum class MessageIconKind { None, Critical, Question, Exclamation, Information };

// The four standard message icons, painted as shapes at the ratio they are shown at.
// The style's own are 32-pixel bitmaps, which blur when a ratio of 2 scales them up.
QPixmap messageIcon(MessageIconKind kind, int size, qreal devicePixelRatio);

} // namespace rt
