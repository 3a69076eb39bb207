#include "runtime/frame_widget.h"

#include <qdrawutil.h>
#include <QEvent>
#include <QPainter>
#include <QStyle>

namespace rt {

namespace {

// From the frame's left edge to its caption, and around the caption, where the line
// gives way.
constexpr int CaptionIndent = 6;
constexpr int CaptionGap = 2;

} // namespace

FrameWidget::FrameWidget(QWidget* parent) : QGroupBox(parent) {
    setFocusPolicy(Qt::NoFocus);
}

QRect FrameWidget::borderRect() const {
    const int top = fontMetrics().height() / 2;
    return QRect(0, top, width(), std::max(height() - top, 0));
}

QRect FrameWidget::captionRect() const {
    if (title().isEmpty())
        return {};
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, title());
    return QRect(CaptionIndent, 0, text.width() + 2 * CaptionGap, fontMetrics().height());
}

bool FrameWidget::event(QEvent* event) {
    // QGroupBox would return to the child focused last; the tab order decides here.
    if (event->type() == QEvent::Shortcut) {
        focusFirstInside();
        return true;
    }
    return QGroupBox::event(event);
}

// The style's group box put its caption above the border and pushed the line down,
// through the top of the first check box and across the button beside it.
void FrameWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect caption = captionRect();
    painter.save();
    painter.setClipRegion(QRegion(rect()).subtracted(caption));
    qDrawShadeRect(&painter, borderRect(), palette(), true, BorderWidth / 2, 0);
    painter.restore();
    if (caption.isEmpty())
        return;
    const int mnemonic = style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this)
                             ? Qt::TextShowMnemonic
                             : Qt::TextHideMnemonic;
    style()->drawItemText(&painter, caption, Qt::AlignCenter | mnemonic, palette(), isEnabled(),
                          title(), QPalette::WindowText);
}

void FrameWidget::focusFirstInside() {
    // The window sets the tab order over every focus stop, so walking the focus chain
    // from the window meets the stops in tab order.
    QWidget* top = window();
    for (QWidget* w = top->nextInFocusChain(); w && w != top; w = w->nextInFocusChain()) {
        if (isAncestorOf(w) && w->isVisible() && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::ShortcutFocusReason);
            return;
        }
    }
}

} // namespace rt
