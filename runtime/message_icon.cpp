/*
 * Draws a message icon into a transparent pixmap. messageIcon() sets up the pixmap and its
 * painter, then picks the helpers by kind; the disc has to go down before the cross or letter that
 * lies on it. The helpers share that painter, so each sets its own pen, and they take their
 * measures as fractions of the size.
 */
#include "runtime/message_icon.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace rt {

namespace {

// A white sign centred in a disc, as the question, information and critical icons are.
void paintDisc(QPainter& painter, qreal size, const QColor& colour) {
    // The inset leaves room for the outline: at size 32 the disc starts at 0.96, and half of the
    // 1-unit pen reaches out to 0.46.
    const QRectF disc(size * 0.03, size * 0.03, size * 0.94, size * 0.94);
    painter.setPen(QPen(colour.darker(140), size / 32));
    painter.setBrush(colour);
    painter.drawEllipse(disc);
}

void paintGlyph(QPainter& painter, qreal size, QChar glyph) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    // A font's pixel size is a whole number: size 32 gives 22.4, rounded to 22.
    font.setPixelSize(static_cast<int>(std::lround(size * 0.7)));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, QString(glyph));
}

void paintCross(QPainter& painter, qreal size) {
    QPen pen(Qt::white, size * 0.13, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    const qreal a = size * 0.32, b = size * 0.68;
    painter.drawLine(QPointF(a, a), QPointF(b, b));
    painter.drawLine(QPointF(a, b), QPointF(b, a));
}

void paintWarning(QPainter& painter, qreal size) {
    QPainterPath triangle;
    triangle.moveTo(size * 0.5, size * 0.06);
    triangle.lineTo(size * 0.97, size * 0.92);
    triangle.lineTo(size * 0.03, size * 0.92);
    triangle.closeSubpath();
    QPen outline(QColor(0x8a, 0x6d, 0x00), size / 20);
    // Round joins keep the thick outline from running out into points at the corners.
    outline.setJoinStyle(Qt::RoundJoin);
    painter.setPen(outline);
    painter.setBrush(QColor(0xff, 0xd2, 0x1f));
    painter.drawPath(triangle);
    // The exclamation mark: a tapering bar and a dot.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    QPainterPath bar;
    bar.moveTo(size * 0.445, size * 0.33);
    bar.lineTo(size * 0.555, size * 0.33);
    bar.lineTo(size * 0.53, size * 0.66);
    bar.lineTo(size * 0.47, size * 0.66);
    bar.closeSubpath();
    painter.drawPath(bar);
    // The dot is 0.11 of the size across, as wide as the bar at its top.
    painter.drawEllipse(QPointF(size * 0.5, size * 0.77), size * 0.055, size * 0.055);
}

} // namespace

QPixmap messageIcon(MessageIconKind kind, int size, qreal devicePixelRatio) {
    if (kind == MessageIconKind::None || size <= 0)
        return {};
    // Rounded up so that a fractional ratio cuts nothing off: size 15 at 1.5 is 22.5, so 23
    // pixels.
    const int pixels = static_cast<int>(std::ceil(size * devicePixelRatio));
    QPixmap pixmap(pixels, pixels);
    // Set before the painter starts, so that it works in logical units and the helpers need not
    // know the ratio.
    pixmap.setDevicePixelRatio(devicePixelRatio);
    // A new pixmap's contents are undefined until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const qreal s = size;
    switch (kind) {
    case MessageIconKind::Critical:
        paintDisc(painter, s, QColor(0xd3, 0x2f, 0x2f));
        paintCross(painter, s);
        break;
    case MessageIconKind::Question:
        paintDisc(painter, s, QColor(0x1e, 0x6f, 0xd9));
        paintGlyph(painter, s, QLatin1Char('?'));
        break;
    case MessageIconKind::Information:
        paintDisc(painter, s, QColor(0x1e, 0x6f, 0xd9));
        paintGlyph(painter, s, QLatin1Char('i'));
        break;
    case MessageIconKind::Exclamation:
        paintWarning(painter, s);
        break;
    case MessageIconKind::None:
        break;
    }
    return pixmap;
}

} // namespace rt
