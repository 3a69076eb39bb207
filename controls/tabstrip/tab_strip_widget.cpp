#include "tabstrip/tab_strip_widget.h"

#include "tabstrip/tab_strip_accessible.h"
#include "tabstrip/tab_strip_painter.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWheelEvent>

#include <cmath>

namespace controls {

namespace {

// One notch of a common mouse wheel.
constexpr int WheelStep = 120;
// Longer than any strip can show; a caption's length is cut to it.
constexpr int MaxCaptionLength = 1 << 24;
// A held scroll arrow repeats as Qt's buttons do by default (QAbstractButton's
// autoRepeatDelay and autoRepeatInterval); no style hint gives these.
constexpr int ArrowRepeatDelay = 300;
constexpr int ArrowRepeatInterval = 100;

// The model's measured lengths, as the layout reads them.
class ModelLengths final : public TabLengths {
public:
    explicit ModelLengths(const TabModel& model) : model_(model) {}
    int count() const override { return model_.count(); }
    int length(int tab) const override { return model_.length(tab); }
    std::int64_t before(int tab) const override { return model_.lengthBefore(tab); }
    std::vector<int> all() const override { return model_.lengths(); }

private:
    const TabModel& model_;
};

} // namespace

TabStripWidget::TabStripWidget(TabModel& model, QWidget* parent)
    : QWidget(parent), model_(model), metrics_(TabMetrics::of(*this)),
      lengths_(std::make_shared<ModelLengths>(model)) {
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
    invalidateMeasures();
}

void TabStripWidget::setTabStyle(const TabStyle& style) {
    if (style == style_)
        return;
    style_ = style;
    if (!style_.hotTrack)
        hovered_.reset();
    // A tab's length does not depend on the look: the layout alone is done again.
    invalidateLayout();
    revealSelected_ = true;
}

void TabStripWidget::tabsChanged() {
    hovered_.reset();
    if (heldArrow_)
        releaseArrow();
    revealSelected_ = true;
    // A single row keeps its thickness whatever the tabs, so the page and the client
    // area stay where they are: only the band of tabs and the page's edge under it
    // change. Rows may come and go when the strip is multi-line.
    if (layout_ && laidOutFor_ == size() && !style_.multiLine) {
        const QRect changed = layout_->band() | layout_->pageJoin();
        layout_.reset();
        update(changed);
    } else {
        invalidateLayout();
    }
    if (QAccessible::isActive()) {
        QAccessibleEvent reorder(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reorder);
    }
}

void TabStripWidget::imagesChanged() {
    invalidateMeasures();
    tabsChanged();
}

void TabStripWidget::selectionChanged() {
    tabsChanged();
    notifySelection();
}

const TabLayout& TabStripWidget::tabLayout() const {
    if (layout_ && laidOutFor_ == size())
        return *layout_;
    layout_.emplace(layoutInput());
    laidOutFor_ = size();
    if (revealSelected_) {
        revealSelected_ = false;
        const std::optional<int> selected = model_.selected();
        if (selected && layout_->scrolls()) {
            const int first = layout_->firstVisibleShowing(*selected);
            if (first != layout_->firstVisible()) {
                firstVisible_ = first;
                layout_.emplace(layoutInput());
            }
        }
    }
    return *layout_;
}

TabLayoutInput TabStripWidget::layoutInput() const {
    TabLayoutInput input(metrics_);
    input.stripSize = size();
    input.style = style_;
    input.selected = model_.selected();
    input.firstVisible = firstVisible_;
    measureTabs();
    input.rowThickness = rowThickness_;
    input.lengths = lengths_;
    return input;
}

int TabStripWidget::measure(const Tab& tab) const {
    const TabMetrics& sizes = metrics_;
    const bool hasImage = images_ && !images_(tab.imageIndex).isNull();
    const int image = hasImage ? sizes.iconSize + sizes.iconTextGap : 0;
    // Whole pixels at the top of the fractional width, or the painter elides a text
    // that the tab was sized to hold. A caption of any length must give an int
    // length: far longer than any screen is enough.
    const double advance =
        std::min(std::ceil(captions_.advance(tab.caption)), double(MaxCaptionLength));
#ifdef PLANTED_BENIGN_WIDER_TABS
    return 2 * (sizes.labelPaddingAlong + 8) + image + static_cast<int>(advance) + 1;
#endif
    return 2 * sizes.labelPaddingAlong + image + static_cast<int>(advance) + 1;
}

// Measures the tabs added since the last layout, or every tab when what they were
// measured with has changed.
void TabStripWidget::measureTabs() const {
    const qreal ratio = devicePixelRatioF();
    captions_.use(font(), ratio);
    if (measuresValid_ && ratio == measuredRatio_) {
        model_.measureNew([this](const Tab& tab) { return measure(tab); });
        return;
    }
    rowThickness_ =
        std::max(fontMetrics().height(), metrics_.iconSize) + 2 * metrics_.labelPaddingAcross;
#ifdef PLANTED_BENIGN_TALLER_ROWS
    rowThickness_ += 10;
#endif
    measuredRatio_ = ratio;
    model_.measureAll([this](const Tab& tab) { return measure(tab); });
    measuresValid_ = true;
}

void TabStripWidget::invalidateMeasures() {
    measuresValid_ = false;
    invalidateLayout();
}

int TabStripWidget::rowThickness() const {
    measureTabs();
    return rowThickness_;
}

TabStripSnapshot TabStripWidget::snapshot(const QRect& exposed) const {
    const TabLayout& layout = tabLayout();
    TabStripSnapshot shot(metrics_);
    shot.size = size();
    shot.style = style_;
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
        item.captionAdvance = captions_.advance(tab.caption);
        item.selected = selected == i;
        item.hovered = style_.hotTrack && hovered_ == i;
        item.focused = item.selected && hasFocus();
        item.joinsPage = !style_.buttons && layout.slotOfRow(layout.rowOf(i)) == 0;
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
    const TabLayout& layout = tabLayout();
    if (!layout.scrolls())
        return;
    const int first = std::clamp(layout.firstVisible() + steps, 0, layout.maxFirstVisible());
    if (first == layout.firstVisible())
        return;
    firstVisible_ = first;
    hovered_.reset();
    // Every tab in view moves, the arrows may turn on or off, and the page opens under
    // the selected tab wherever it now is; the rest of the page stays as it was.
    const QRect before = layout.tabArea() | layout.pageJoin() |
                         layout.arrowRect(ScrollArrow::Back) |
                         layout.arrowRect(ScrollArrow::Forward);
    layout_.reset();
    update(before);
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

void TabStripWidget::invalidateLayout() {
    layout_.reset();
    update();
}

void TabStripWidget::updateTab(std::optional<int> tab) {
    if (tab && *tab >= 0 && *tab < model_.count())
        update(tabLayout().visibleTabRect(*tab));
}

void TabStripWidget::setHovered(std::optional<int> tab) {
    if (!style_.hotTrack)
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
    measureTabs();
    const std::int64_t natural = 2 * metrics_.stripMargin + model_.lengthBefore(model_.count());
    const int length = static_cast<int>(std::min<std::int64_t>(natural, QWIDGETSIZE_MAX));
    const int thickness = rowThickness() + 2 * metrics_.pageFrame + metrics_.pageHintThickness;
    const QSize hint(length, thickness);
    return isVertical(style_.align) ? hint.transposed() : hint;
}

QSize TabStripWidget::minimumSizeHint() const {
    const QSize hint(2 * metrics_.stripMargin + 2 * metrics_.arrowLength,
                     rowThickness() + 2 * metrics_.pageFrame);
    return isVertical(style_.align) ? hint.transposed() : hint;
}

void TabStripWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const TabStripSnapshot shot = snapshot(event->rect());
    TabStripPainter(painter, *this, shot, shapes_, &frames_, &labels_).paint();
}

void TabStripWidget::resizeEvent(QResizeEvent* event) {
    invalidateLayout();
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
        if (const auto tab = tabLayout().tabAt(point)) {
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
    const bool vertical = isVertical(style_.align);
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
        metrics_ = TabMetrics::of(*this);
        shapes_.clear();
        frames_.clear();
        labels_.clear();
        invalidateMeasures();
        break;
    case QEvent::PaletteChange:
        shapes_.clear();
        frames_.clear();
        invalidateLayout();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

} // namespace controls
