#pragma once

#include <QCache>
#include <QFont>
#include <QStaticText>
#include <QString>

#include <utility>

class QPainter;
class QRect;

namespace controls {

// Tab captions shaped once and then drawn from that. Shaping a caption was half of
// what repainting the band cost; the captions in view change far less often than the
// strip is painted. The colour is the painter's pen at each draw.
class TabLabelCache {
public:
    // Draws `text` in the painter's font as drawText(rect, Qt::AlignLeft |
    // Qt::AlignVCenter | Qt::TextSingleLine, text) does, the text fitting the rect's
    // length.
    void draw(QPainter& painter, const QRect& rect, const QString& text);
    // What QFontMetrics(font).elidedText(caption, Qt::ElideRight, room) gives, and
    // its advance, kept for the next paints: eliding a caption of a hundred thousand
    // characters cost milliseconds on every paint.
    struct Elision {
        QString text;
        int advance = 0;
    };
    Elision elided(const QFont& font, const QString& caption, int room);
    void clear() {
        texts_.clear();
        elisions_.clear();
    }

private:
    // The captions of a strip in view, several times over.
    QCache<QString, QStaticText> texts_{512};
    QFont font_;
    // The captions too long for their tabs, at the rooms they had.
    QCache<std::pair<QString, int>, Elision> elisions_{64};
    QFont elidedFont_;
    qreal lineHeight_ = 0;
};

} // namespace controls
