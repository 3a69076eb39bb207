#include "tabstrip/tab_strip_painter.h"

#include "tabstrip/page_frame_cache.h"
#include "tabstrip/tab_label_cache.h"
#include "tabstrip/tab_shape_cache.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QWidget>

namespace controls {

namespace {

// Room between an arrow button's edge and its arrow, and between a tab's edge and the
// focus rectangle inside it, which stays clear of the label's padding.
constexpr int ArrowGlyphInset = 3;
constexpr int FocusInset = 3;

// `rect` grown by `by` on the side that faces the page.
QRect towardPage(const QRect& rect, TabAlign align, int by) {
    switch (align) {
    case TabAlign::Top:
        return rect.adjusted(0, 0, 0, by);
    case TabAlign::Left:
        return rect.adjusted(0, 0, by, 0);
    case TabAlign::Bottom:
        return rect.adjusted(0, -by, 0, 0);
    case TabAlign::Right:
        return rect.adjusted(-by, 0, 0, 0);
    }
    return rect;
}

QTabBar::Shape shapeFor(TabAlign align) {
    switch (align) {
    case TabAlign::Top:
        return QTabBar::RoundedNorth;
    case TabAlign::Left:
        return QTabBar::RoundedWest;
    case TabAlign::Bottom:
        return QTabBar::RoundedSouth;
    case TabAlign::Right:
        return QTabBar::RoundedEast;
    }
    return QTabBar::RoundedNorth;
}

QStyleOptionTab::TabPosition tabPosition(TabRowPosition position) {
    switch (position) {
    case TabRowPosition::Only:
        return QStyleOptionTab::OnlyOneTab;
    case TabRowPosition::Beginning:
        return QStyleOptionTab::Beginning;
    case TabRowPosition::Middle:
        return QStyleOptionTab::Middle;
    case TabRowPosition::End:
        return QStyleOptionTab::End;
    }
    return QStyleOptionTab::OnlyOneTab;
}

// Font metrics elide a text only when its advance is over the room, and measure only
// up to the first separator of a text with variants.
bool fitsWhole(const TabPaintItem& tab, int room) {
    return tab.captionAdvance >= 0 && tab.captionAdvance <= room &&
           !tab.caption.contains(QChar(0x9c));
}

} // namespace

void TabStripPainter::paint() {
    const TabStyle& style = snapshot_.style;
    if (!style.buttons)
        paintPage();
    painter_.save();
    // The row next to the page reaches over the page's border, so the selected tab
    // covers the border under it.
    const int overlap = style.buttons ? 0 : snapshot_.metrics.pageOverlap;
    painter_.setClipRect(towardPage(snapshot_.tabArea, style.align, overlap));
    // The selected tab goes last: in the tab look it overlaps its neighbours and the page.
    const TabPaintItem* selected = nullptr;
    for (const TabPaintItem& tab : snapshot_.tabs) {
        if (tab.selected && !style.buttons) {
            selected = &tab;
            continue;
        }
        style.buttons ? paintButtonShape(tab) : paintTabShape(tab);
        paintLabel(tab);
    }
    if (selected) {
        paintTabShape(*selected);
        paintLabel(*selected);
    }
    paintSeparators();
    painter_.restore();
    if (snapshot_.scrolls)
        paintArrows();
}

void TabStripPainter::paintPage() {
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(&widget_);
    frame.rect = snapshot_.pageRect;
    frame.shape = shapeFor(snapshot_.style.align);
    frame.lineWidth = snapshot_.metrics.pageFrame;
    frame.tabBarRect = snapshot_.tabArea;
    for (const TabPaintItem& tab : snapshot_.tabs)
        if (tab.selected)
            frame.selectedTabRect = tab.rect;
    frame.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    if (frames_)
        frames_->draw(painter_, widget_, frame);
    else
        widget_.style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter_, &widget_);
}

void TabStripPainter::paintTabShape(const TabPaintItem& tab) {
    QStyleOptionTab option;
    option.initFrom(&widget_);
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    const TabAlign align = snapshot_.style.align;
    // A selected tab that stopped short of the page floated above it, with the page's
    // border running under it: it reaches over the border as a tab bar's does.
    const QRect rect =
        tab.joinsPage ? towardPage(tab.rect, align, snapshot_.metrics.pageOverlap) : tab.rect;
    option.rect = QRect(QPoint(0, 0), rect.size());
    option.shape = shapeFor(align);
    // The page is a frame: the style gives the tabs the page's colour.
    option.features |= QStyleOptionTab::HasFrame;
    option.position = tabPosition(tab.position);
    option.selectedPosition = tab.previousSelected ? QStyleOptionTab::PreviousIsSelected
                              : tab.nextSelected   ? QStyleOptionTab::NextIsSelected
                                                   : QStyleOptionTab::NotAdjacent;
    if (tab.selected)
        option.state |= QStyle::State_Selected;
    if (tab.hovered)
        option.state |= QStyle::State_MouseOver;
    // Styles turn the shape for the other edges about the tab's own origin, as a tab
    // bar of its own would place it; so the tab is drawn at the origin and moved.
    shapes_.draw(painter_, widget_, option, rect.topLeft());
}

void TabStripPainter::paintButtonShape(const TabPaintItem& tab) {
    QStyleOptionButton option;
    option.initFrom(&widget_);
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    option.rect = tab.rect;
    if (tab.selected)
        option.state |= QStyle::State_Sunken | QStyle::State_On;
    else
        option.state |= QStyle::State_Raised;
    if (tab.hovered)
        option.state |= QStyle::State_MouseOver;
#ifdef PLANTED_FAULT_FLAT_BUTTONS_NOT_DRAWN
    if (true) {
#else
    if (!snapshot_.style.drawsFlatButtons()) {
#endif
        widget_.style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter_, &widget_);
        return;
    }
    // A flat button shows a panel only while it is pressed in or under the mouse.
    if (tab.selected || tab.hovered) {
        option.state |= QStyle::State_AutoRaise;
        widget_.style()->drawPrimitive(QStyle::PE_PanelButtonTool, &option, &painter_, &widget_);
    }
}

void TabStripPainter::paintLabel(const TabPaintItem& tab) {
    const TabMetrics& m = snapshot_.metrics;
    const TabAlign align = snapshot_.style.align;
    const QRect r = tab.rect;
    painter_.save();
    // Turn the painter so that the label is laid out as on a tab at the top.
    QRect canonical(QPoint(0, 0), isVertical(align) ? r.size().transposed() : r.size());
    if (align == TabAlign::Left) {
        painter_.translate(r.left(), r.bottom() + 1);
        painter_.rotate(-90);
    } else if (align == TabAlign::Right) {
        painter_.translate(r.right() + 1, r.top());
        painter_.rotate(90);
    } else {
        painter_.translate(r.topLeft());
    }
    QRect label = canonical.adjusted(m.labelPaddingAlong, m.labelPaddingAcross,
                                     -m.labelPaddingAlong, -m.labelPaddingAcross);
    if (snapshot_.style.buttons && tab.selected)
        label.translate(
            widget_.style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, nullptr, &widget_),
            widget_.style()->pixelMetric(QStyle::PM_ButtonShiftVertical, nullptr, &widget_));
    const int imageRoom = tab.image.isNull() ? 0 : m.iconSize + m.iconTextGap;
    const int room = std::max(label.width() - imageRoom, 0);
    QString text;
    int advance = 0;
    if (fitsWhole(tab, room)) {
        // What elidedText and horizontalAdvance would give, without shaping it again.
        text = tab.caption;
        advance = qRound(tab.captionAdvance);
    } else if (labels_) {
        const TabLabelCache::Elision elision = labels_->elided(widget_.font(), tab.caption, room);
        text = elision.text;
        advance = elision.advance;
    } else {
        const QFontMetrics metrics = widget_.fontMetrics();
        text = metrics.elidedText(tab.caption, Qt::ElideRight, room);
        advance = metrics.horizontalAdvance(text);
    }
    // Rows filled out to the strip's length give tabs more room than they need: the
    // label stays in the middle.
    const int contentLength = imageRoom + advance;
    const int start = label.left() + std::max((label.width() - contentLength) / 2, 0);
    const QRect imageRect(start, label.top() + (label.height() - m.iconSize) / 2, m.iconSize,
                          m.iconSize);
    const QRect textRect(start + imageRoom, label.top(), label.right() - start - imageRoom + 1,
                         label.height());
    const QPalette& palette = widget_.palette();
    QColor colour =
        palette.color(snapshot_.style.buttons ? QPalette::ButtonText : QPalette::WindowText);
    if (tab.hovered)
        colour = palette.color(QPalette::Link);
    painter_.setPen(colour);
    if (labels_)
        labels_->draw(painter_, textRect, text);
    else
        painter_.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    const QRect screenImageRect = painter_.transform().mapRect(imageRect);
    painter_.restore();
    // Images stay upright on the sides and keep their pixels sharp when scaled up.
    if (!tab.image.isNull()) {
        painter_.save();
        painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter_.drawImage(screenImageRect, tab.image);
        painter_.restore();
    }
    if (tab.focused && showsFocusMark())
        paintFocus(tab);
}

// As the styles decide for their own controls: the mark shows once the keyboard has
// moved the focus in this window, and not after a click alone.
bool TabStripPainter::showsFocusMark() const {
    QStyleOption option;
    option.initFrom(&widget_);
    return option.state & QStyle::State_KeyboardFocusChange;
}

// A thin rectangle inside the tab. The style's own focus frame is a filled box over the
// whole label, which hid the caption's colour.
void TabStripPainter::paintFocus(const TabPaintItem& tab) {
    const QRect inner = tab.rect.adjusted(FocusInset, FocusInset, -FocusInset, -FocusInset);
    if (inner.width() < 2 || inner.height() < 2)
        return;
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setBrush(Qt::NoBrush);
    painter_.setPen(QPen(widget_.palette().color(QPalette::Highlight), 1));
    painter_.drawRect(inner.adjusted(0, 0, -1, -1));
    painter_.restore();
}

void TabStripPainter::paintSeparators() {
    if (snapshot_.separators.empty())
        return;
    const QPalette& palette = widget_.palette();
    const QPoint etch = isVertical(snapshot_.style.align) ? QPoint(0, 1) : QPoint(1, 0);
    for (const QLine& line : snapshot_.separators) {
        painter_.setPen(palette.color(QPalette::Mid));
        painter_.drawLine(line);
        painter_.setPen(palette.color(QPalette::Light));
        painter_.drawLine(line.translated(etch));
    }
}

void TabStripPainter::paintArrows() {
    const bool vertical = isVertical(snapshot_.style.align);
    const auto paintArrow = [&](ScrollArrow arrow, const QRect& rect, bool enabled) {
        painter_.fillRect(rect, widget_.palette().window());
        QStyleOption option;
        option.initFrom(&widget_);
        option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
        option.rect = rect;
        // An arrow that can go no further is drawn as a disabled button.
        if (!enabled) {
            option.state &= ~QStyle::State_Enabled;
            option.palette.setCurrentColorGroup(QPalette::Disabled);
        }
        option.state |=
            snapshot_.pressedArrow == arrow ? QStyle::State_Sunken : QStyle::State_Raised;
        widget_.style()->drawPrimitive(QStyle::PE_PanelButtonTool, &option, &painter_, &widget_);
        const bool back = arrow == ScrollArrow::Back;
        const QStyle::PrimitiveElement element =
            vertical ? (back ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown)
                     : (back ? QStyle::PE_IndicatorArrowLeft : QStyle::PE_IndicatorArrowRight);
        option.rect =
            rect.adjusted(ArrowGlyphInset, ArrowGlyphInset, -ArrowGlyphInset, -ArrowGlyphInset);
        widget_.style()->drawPrimitive(element, &option, &painter_, &widget_);
    };
    paintArrow(ScrollArrow::Back, snapshot_.backArrow, snapshot_.canScrollBack);
    paintArrow(ScrollArrow::Forward, snapshot_.forwardArrow, snapshot_.canScrollForward);
}

} // namespace controls
