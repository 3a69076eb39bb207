#include "tabstrip/tab_label_cache.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QRect>

namespace controls {

void TabLabelCache::draw(QPainter& painter, const QRect& rect, const QString& text) {
    // Right to left, a left alignment turns to the right, and a text of length
    // variants picks one: drawText knows those, the cache does not need to.
    if (painter.layoutDirection() != Qt::LeftToRight || text.contains(QChar(0x9c))) {
        painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
        return;
    }
    const QFont& font = painter.font();
    if (font != font_ || lineHeight_ == 0) {
        texts_.clear();
        font_ = font;
        const QFontMetricsF metrics(font);
        lineHeight_ = metrics.ascent() + metrics.descent();
    }
    QStaticText* shaped = texts_.object(text);
    if (!shaped) {
        shaped = new QStaticText(text);
        // A caption is whatever the host set: never markup.
        shaped->setTextFormat(Qt::PlainText);
        QTextOption option(Qt::AlignLeft);
        option.setWrapMode(QTextOption::NoWrap);
        shaped->setTextOption(option);
        shaped->prepare(painter.transform(), font);
        texts_.insert(text, shaped);
    }
    // Centred across the rect as one line of the font, where drawText puts it.
    painter.drawStaticText(QPointF(rect.left(), rect.top() + (rect.height() - lineHeight_) / 2),
                           *shaped);
}

TabLabelCache::Elision TabLabelCache::elided(const QFont& font, const QString& caption, int room) {
    if (font != elidedFont_) {
        elisions_.clear();
        elidedFont_ = font;
    }
    const std::pair<QString, int> key(caption, room);
    if (const Elision* kept = elisions_.object(key))
        return *kept;
    const QFontMetrics metrics(font);
    auto* elision = new Elision;
    elision->text = metrics.elidedText(caption, Qt::ElideRight, room);
    elision->advance = metrics.horizontalAdvance(elision->text);
    const Elision made = *elision;
    elisions_.insert(key, elision);
    return made;
}

} // namespace controls
