#include "tabstrip/tab_strip_widget.h"

#include "tabstrip/tab_strip_accessible.h"
#include "tabstrip/tab_strip_painter.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWheelEvent>

namespace controls {

namespace {

// One notch of a common mouse wheel.
constexpr int WheelStep = 120;
// A held scroll arrow repeats as Qt's buttons do by default (QAbstractButton's
// autoRepeatDelay and autoRepeatInterval); no style hint gives these.
constexpr int ArrowRepeatDelay = 300;
constexpr int ArrowRepeatInterval = 100;

} // namespace

TabStripWidget::TabStripWidget(TabModel& model, QWidget* parent)
    : QWidget(parent), model_(model), geometry_(model) {
    geometry_.setMetrics(TabMetrics::of(*this));
    geometry_.setFont(font());
    setObjectName(QStringLiteral("tabStrip"));
    // The click focus is given by hand, so that a click on a scroll arrow leaves the
    // focus where it was, as a tab bar's arrow buttons do: scrolling chooses nothing.
#ifdef PLANTED_FAULT_NEVER_TAKES_FOCUS
    setFocusPolicy(Qt::NoFocus);
#else
    setFocusPolicy(Qt::TabFocus);
#endif
    arrowRepeat_.setSingleShot(false);
    connect(&arrowRepeat_, &QTimer::timeout, this, &TabStripWidget::repeatArrow);
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover, false);
    // The strip fills its own background, so a repaint of the band stops here rather
    // than repainting the window beneath it first.
    setAutoFillBackground(true);
    installTabStripAccessibility();
}

void TabStripWidget::setImageSource(ImageSource source) {
    images_ = std::move(source);
    geometry_.setImages([this](int index) { return images_ && !images_(index).isNull(); });
    refresh(TabChange::Measures);
}

void TabStripWidget::setTabStyle(const TabStyle& style) {
    if (style == geometry_.style())
        return;
    if (!style.hotTrack)
        hovered_.reset();
    geometry_.setStyle(style);
    refresh(TabChange::Layout | TabChange::Reveal);
}

void TabStripWidget::tabsChanged() {
    hovered_.reset();
    if (heldArrow_)
        releaseArrow();
    // A single row keeps its thickness whatever the tabs, so the page and the client
    // area stay where they are: only the band of tabs and the page's edge under it
    // change. Rows may come and go when the strip is multi-line.
    std::optional<QRect> changed;
    if (const TabLayout* before = geometry_.laidOut(size()); before && !tabStyle().multiLine)
        changed = before->band() | before->pageJoin();
    refresh(TabChange::Layout | TabChange::Reveal, changed);
    if (QAccessible::isActive()) {
        QAccessibleEvent reorder(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reorder);
    }
}

void TabStripWidget::imagesChanged() {
    geometry_.invalidate(TabChange::Measures);
    tabsChanged();
}

void TabStripWidget::selectionChanged() {
    tabsChanged();
    // The user chose the tab: it shows at once, also to whoever reads the layout next.
    settle();
    notifySelection();
}

const TabLayout& TabStripWidget::tabLayout() const {
    // Only a new layout needs the pixel ratio, and asking the screen for it is not free:
    // a screen reader's walk reads the layout twice a tab.
    if (const TabLayout* current = geometry_.laidOut(size()))
        return *current;
    return geometry_.layout(size(), devicePixelRatioF());
}

void TabStripWidget::refresh(TabChanges what, std::optional<QRect> changed) {
    geometry_.invalidate(what);
    changed ? update(*changed) : update();
    if (geometry_.takeNaturalSizeChange(devicePixelRatioF()))
        updateGeometry();
}

void TabStripWidget::settle() {
    geometry_.settle(size(), devicePixelRatioF());
}

TabStripSnapshot TabStripWidget::snapshot(const QRect& exposed) const {
    const TabLayout& layout = tabLayout();
    const TabStyle& style = tabStyle();
    TabStripSnapshot shot(geometry_.metrics());
    shot.size = size();
    shot.style = style;
    shot.tabArea = layout.tabArea();
    shot.pageRect = layout.pageRect();
    shot.clientRect = layout.clientRect();
    shot.separators = layout.separators();
    shot.scrolls = layout.scrolls();
    shot.backArrow = layout.arrowRect(ScrollArrow::Back);
    shot.forwardArrow = layout.arrowRect(ScrollArrow::Forward);
    shot.canScrollBack = layout.canScroll(ScrollArrow::Back);
    shot.canScrollForward = layout.canScroll(ScrollArrow::Forward);
    shot.pressedArrow = pressedArrow_;
    const std::optional<int> selected = model_.selected();
    const QRect shown = exposed & rect();
    // Only the tabs the layout placed can show; a long row places those in view.
    for (int laid = 0; laid < layout.laidCount(); ++laid) {
        const int i = layout.laidTab(laid);
        // Rows of many tabs run on past the strip's far edge.
        const QRect visible = layout.visibleTabRect(i);
        if (visible.isEmpty() || (selected != i && !visible.intersects(shown)))
            continue;
        const Tab& tab = model_.at(i);
        TabPaintItem item;
        item.index = i;
        item.rect = layout.tabRect(i);
        item.caption = tab.caption;
        item.image = images_ ? images_(tab.imageIndex) : QImage();
        item.captionAdvance = geometry_.captionAdvance(tab.caption);
        item.selected = selected == i;
        item.hovered = style.hotTrack && hovered_ == i;
        item.focused = item.selected && hasFocus();
        item.joinsPage = !style.buttons && layout.slotOfRow(layout.rowOf(i)) == 0;
        item.position = layout.positionInRow(i);
        const bool sameRowBefore = i > 0 && layout.rowOf(i - 1) == layout.rowOf(i);
        const bool sameRowAfter = i + 1 < model_.count() && layout.rowOf(i + 1) == layout.rowOf(i);
        item.previousSelected = sameRowBefore && selected == i - 1;
        item.nextSelected = sameRowAfter && selected == i + 1;
        shot.tabs.push_back(std::move(item));
    }
    return shot;
}

void TabStripWidget::clickTab(int index) {
    if (index >= 0 && index < model_.count() && actions_.tabPressed)
        actions_.tabPressed(index);
}

void TabStripWidget::scrollTabs(int steps) {
    settle();
    const TabLayout& layout = tabLayout();
    if (!layout.scrolls())
        return;
    const int first = std::clamp(layout.firstVisible() + steps, 0, layout.maxFirstVisible());
    if (first == layout.firstVisible())
        return;
    hovered_.reset();
    // Every tab in view moves, the arrows may turn on or off, and the page opens under
    // the selected tab wherever it now is; the rest of the page stays as it was.
    const QRect before = layout.tabArea() | layout.pageJoin() |
                         layout.arrowRect(ScrollArrow::Back) |
                         layout.arrowRect(ScrollArrow::Forward);
    geometry_.scrollTo(first);
    refresh(TabChange::Layout, before);
}

void TabStripWidget::repeatArrow() {
    // Hidden or disabled while held, the strip gets no release.
    if (!isVisible() || !isEnabled()) {
        releaseArrow();
        return;
    }
    if (!pressedArrow_) {
        arrowRepeat_.stop();
        return;
    }
    arrowRepeat_.setInterval(ArrowRepeatInterval);
    const ScrollArrow arrow = *pressedArrow_;
    scrollTabs(arrow == ScrollArrow::Back ? -1 : 1);
    // At the end there is nothing left to repeat.
    if (!tabLayout().canScroll(arrow))
        arrowRepeat_.stop();
}

void TabStripWidget::releaseArrow() {
    arrowRepeat_.stop();
    heldArrow_.reset();
    if (pressedArrow_)
        update(tabLayout().arrowRect(*pressedArrow_));
    pressedArrow_.reset();
}

void TabStripWidget::updateTab(std::optional<int> tab) {
    if (tab && *tab >= 0 && *tab < model_.count())
        update(tabLayout().visibleTabRect(*tab));
}

void TabStripWidget::setHovered(std::optional<int> tab) {
    if (!tabStyle().hotTrack)
        tab.reset();
    if (tab == hovered_)
        return;
    // Only the tab that loses the mouse and the one that gains it change.
    updateTab(hovered_);
    hovered_ = tab;
    updateTab(hovered_);
}

void TabStripWidget::notifySelection() {
    const std::optional<int> selected = model_.selected();
    if (!selected || !QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent state(this, changed);
    state.setChild(*selected);
    QAccessible::updateAccessibility(&state);
    if (hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(*selected);
        QAccessible::updateAccessibility(&focus);
    }
}

QSize TabStripWidget::sizeHint() const {
    return geometry_.naturalSize(devicePixelRatioF());
}

QSize TabStripWidget::minimumSizeHint() const {
    return geometry_.smallestSize(devicePixelRatioF());
}

// Input is hit-tested on what shows, and what a handler changed shows at once: the
// pending reveal is settled before and after each event, as a frame starts.
bool TabStripWidget::event(QEvent* event) {
    settle();
    QPointer<TabStripWidget> self(this);
    const bool handled = QWidget::event(event);
    if (self)
        settle();
    return handled;
}

void TabStripWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const TabStripSnapshot shot = snapshot(event->rect());
    TabStripPainter(painter, *this, shot, shapes_, &frames_, &labels_).paint();
}

void TabStripWidget::resizeEvent(QResizeEvent* event) {
    // The layout follows the size by itself.
    update();
    QWidget::resizeEvent(event);
}

void TabStripWidget::mousePressEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    const TabLayout& layout = tabLayout();
    if (event->button() == Qt::LeftButton) {
        if (const auto arrow = layout.arrowAt(point)) {
            heldArrow_ = arrow;
            pressedArrow_ = arrow;
            update(layout.arrowRect(*arrow));
            scrollTabs(*arrow == ScrollArrow::Back ? -1 : 1);
            arrowRepeat_.start(ArrowRepeatDelay);
            return;
        }
    }
#ifdef PLANTED_FAULT_NEVER_TAKES_FOCUS
    if (false) {
#else
    if (event->button() != Qt::NoButton && !hasFocus()) {
#endif
        // Whoever watches the focus may delete the strip.
        QPointer<TabStripWidget> self(this);
        setFocus(Qt::MouseFocusReason);
        if (!self)
            return;
    }
#ifdef PLANTED_FAULT_RIGHT_CLICK_SELECTS
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
#else
    if (event->button() == Qt::LeftButton) {
#endif
#ifdef PLANTED_FAULT_CLICKS_OFF_THE_DRAWN_TAB
        if (const auto tab = tabLayout().tabAt(point + QPoint(12, 0))) {
#else
        if (const auto tab = tabLayout().tabAt(point)) {
#endif
            clickTab(*tab);
            return;
        }
    }
    QWidget::mousePressEvent(event);
}

void TabStripWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (heldArrow_ && event->button() == Qt::LeftButton)
        releaseArrow();
    if (event->button() == Qt::RightButton && tabLayout().tabAt(event->position().toPoint())) {
        if (actions_.tabRightClicked)
            actions_.tabRightClicked();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void TabStripWidget::mouseMoveEvent(QMouseEvent* event) {
    if (heldArrow_) {
        // As a held button: it pauses while the mouse is off it, and goes on when back.
        const bool over = tabLayout().arrowAt(event->position().toPoint()) == heldArrow_;
        if (over != (pressedArrow_ == heldArrow_)) {
            pressedArrow_ = over ? heldArrow_ : std::nullopt;
            over ? arrowRepeat_.start(ArrowRepeatDelay) : arrowRepeat_.stop();
            update();
        }
    }
    setHovered(tabLayout().tabAt(event->position().toPoint()));
    QWidget::mouseMoveEvent(event);
}

void TabStripWidget::leaveEvent(QEvent* event) {
    setHovered(std::nullopt);
    QWidget::leaveEvent(event);
}

void TabStripWidget::wheelEvent(QWheelEvent* event) {
    if (!tabLayout().scrolls()) {
        event->ignore();
        return;
    }
    const QPoint delta = event->angleDelta();
    wheelRemainder_ += delta.y() != 0 ? delta.y() : delta.x();
    const int steps = wheelRemainder_ / WheelStep;
    wheelRemainder_ -= steps * WheelStep;
    // Turning the wheel away from the user moves towards the first tabs.
    scrollTabs(-steps);
    setHovered(tabLayout().tabAt(event->position().toPoint()));
    event->accept();
}

std::optional<int> TabStripWidget::keyTarget(const QKeyEvent& event) const {
    const int count = model_.count();
    if (count == 0)
        return std::nullopt;
    const int current = model_.selected().value_or(0);
    const bool vertical = isVertical(tabStyle().align);
    const bool control = event.modifiers() & Qt::ControlModifier;
    switch (event.key()) {
    case Qt::Key_Tab:
        if (control)
            return event.modifiers() & Qt::ShiftModifier ? (current + count - 1) % count
                                                         : (current + 1) % count;
        return std::nullopt;
    case Qt::Key_Backtab:
        if (control)
            return (current + count - 1) % count;
        return std::nullopt;
    case Qt::Key_Home:
#ifdef PLANTED_FAULT_HOME_TO_THE_SECOND_TAB
        return std::min(1, count - 1);
#endif
        return 0;
    case Qt::Key_End:
        return count - 1;
    case Qt::Key_Left:
        return vertical ? std::nullopt : std::optional<int>(std::max(current - 1, 0));
    case Qt::Key_Right:
        return vertical ? std::nullopt : std::optional<int>(std::min(current + 1, count - 1));
    case Qt::Key_Up:
        return vertical ? std::optional<int>(std::max(current - 1, 0)) : std::nullopt;
    case Qt::Key_Down:
        return vertical ? std::optional<int>(std::min(current + 1, count - 1)) : std::nullopt;
    default:
        return std::nullopt;
    }
}

void TabStripWidget::keyPressEvent(QKeyEvent* event) {
    const std::optional<int> target = keyTarget(*event);
    if (!target) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (actions_.tabKeyed)
        actions_.tabKeyed(*target);
}

// The focus marks the selected tab only. QWidget's own handlers would repaint the
// whole strip, which is all they do, so they are not called.
void TabStripWidget::focusInEvent(QFocusEvent* event) {
    updateTab(model_.selected());
    event->accept();
    notifySelection();
}

void TabStripWidget::focusOutEvent(QFocusEvent* event) {
    updateTab(model_.selected());
    event->accept();
}

void TabStripWidget::changeEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
        // The style gives the paddings, so the tabs' lengths are worked out again;
        // the captions are measured in the font alone and the cache keeps them.
        shapes_.clear();
        frames_.clear();
        labels_.clear();
        geometry_.setMetrics(TabMetrics::of(*this));
        geometry_.setFont(font());
        refresh(TabChange::Measures);
        break;
    case QEvent::PaletteChange:
        shapes_.clear();
        frames_.clear();
        update();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

} // namespace controls
