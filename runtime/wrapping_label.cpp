#include "runtime/wrapping_label.h"

#include <QEvent>
#include <QPainter>
#include <QPaintEvent>

#include <cmath>

namespace rt {

namespace {

// QTextLayout breaks lines only at line separators, not at '\n'.
QString withLineSeparators(QString text) {
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return text;
}

// Breaking inside a word costs a scan of the rest of the word for every line, which
// made a message of 100,000 letters take seconds to lay out. Past a word this long the
// text is broken anywhere, which costs nothing more.
constexpr qsizetype longestWordBrokenAtBoundaries = 500;

QTextOption::WrapMode wrapModeFor(const QString& text) {
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > longestWordBrokenAtBoundaries)
            return QTextOption::WrapAnywhere;
    }
    return QTextOption::WrapAtWordBoundaryOrAnywhere;
}

} // namespace

WrappingLabel::WrappingLabel(const QString& text, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setText(text);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

const QTextLayout& WrappingLabel::layoutFor(int width) const {
    if (layout_ && layoutWidth_ == width)
        return *layout_;
    layout_ = std::make_unique<QTextLayout>(withLineSeparators(text()), font());
    QTextOption option(alignment());
    option.setWrapMode(wrapModeFor(text()));
    layout_->setTextOption(option);
    layout_->beginLayout();
    qreal y = 0;
    for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout_->endLayout();
    layoutWidth_ = width;
    return *layout_;
}

int WrappingLabel::naturalWidth(int limit) const {
    // A text that wraps takes the whole width, which also keeps the layout just made.
    const QTextLayout& laidOut = layoutFor(limit);
    qreal widest = 0;
    for (int i = 0; i < laidOut.lineCount(); ++i) {
        const QTextLine line = laidOut.lineAt(i);
        if (line.textStart() + line.textLength() < laidOut.text().size() &&
            laidOut.text().at(line.textStart() + line.textLength() - 1) != QChar::LineSeparator)
            return limit;
        widest = std::max(widest, line.naturalTextWidth());
    }
    return std::min(limit, static_cast<int>(std::ceil(widest)));
}

int WrappingLabel::heightForWidth(int width) const {
    return static_cast<int>(std::ceil(layoutFor(std::max(1, width)).boundingRect().height()));
}

void WrappingLabel::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    // Only the lines in view: a long text in a scroll area is mostly out of it.
    layoutFor(std::max(1, width())).draw(&painter, QPointF(0, 0), {}, event->rect());
}

void WrappingLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        layout_.reset();
    QLabel::changeEvent(event);
}

} // namespace rt
