#include "tabstrip/tab_strip_widget.h"

#include "tabstrip/tab_strip_accessible.h"
#include "tabstrip/tab_strip_dispids.h"
#include "tabstrip/tab_strip_painter.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWheelEvent>

#include <cmath>
#include <unordered_map>

namespace controls {

namespace {

// One notch of a common mouse wheel.
constexpr int WheelStep = 120;
// Longer than any strip can show; a caption's length is cut to it.
constexpr int MaxCaptionLength = 1 << 24;

bool cancelled(const rt::Variant& flag) {
    try {
        return flag.toBool();
    } catch (const std::exception&) {
        // A handler that leaves something other than a truth value has not cancelled.
        return false;
    }
}

} // namespace

TabStripWidget::TabStripWidget(TabModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("tabStrip"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover, false);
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
    invalidateMeasures();
    revealSelected_ = true;
}

void TabStripWidget::tabsChanged() {
    hovered_.reset();
    pressedArrow_.reset();
    tabsMeasured_ = false;
    invalidateLayout();
    revealSelected_ = true;
    if (QAccessible::isActive()) {
        QAccessibleEvent reorder(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reorder);
    }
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
    TabLayoutInput input;
    input.stripSize = size();
    input.style = style_;
    input.selected = model_.selected();
    input.firstVisible = firstVisible_;
    measureTabs();
    input.rowThickness = rowThickness_;
    input.tabLengths.reserve(measured_.size());
    for (const MeasuredTab& tab : measured_)
        input.tabLengths.push_back(tab.length);
    return input;
}

TabStripWidget::MeasuredTab TabStripWidget::measure(const Tab& tab,
                                                    const QFontMetricsF& metrics) const {
    const TabMetrics sizes;
    MeasuredTab measured;
    measured.id = tab.id;
    measured.caption = tab.caption;
    measured.imageIndex = tab.imageIndex;
    measured.image = images_ ? images_(tab.imageIndex) : QImage();
    measured.captionAdvance = metrics.horizontalAdvance(tab.caption);
    const int image = measured.image.isNull() ? 0 : sizes.iconSize + sizes.iconTextGap;
    // Whole pixels at the top of the fractional width, or the painter elides a text
    // that the tab was sized to hold.
    // A caption of any length must give an int length: far longer than any screen is enough.
    const double advance = std::min(std::ceil(measured.captionAdvance), double(MaxCaptionLength));
    measured.length = 2 * sizes.labelPaddingAlong + image + static_cast<int>(advance) + 1;
    return measured;
}

// Brings the measures up to date with the model, keeping those of the tabs that are
// still there as they were.
void TabStripWidget::measureTabs() const {
    checkMeasures();
    const int count = model_.count();
    if (tabsMeasured_ && measured_.size() == std::size_t(count))
        return;
    std::vector<MeasuredTab> old = std::move(measured_);
    measured_.clear();
    measured_.reserve(std::size_t(count));
    // Tabs keep their order, so most are found at the next place; the rest by id.
    std::unordered_map<std::uint64_t, std::size_t> byId;
    std::size_t next = 0;
    const QFontMetricsF metrics(font());
    for (int i = 0; i < count; ++i) {
        const Tab& tab = model_.at(i);
        MeasuredTab* kept = nullptr;
        if (next < old.size() && old[next].id == tab.id) {
            kept = &old[next++];
        } else {
            if (byId.empty())
                for (std::size_t j = 0; j < old.size(); ++j)
                    byId.emplace(old[j].id, j);
            if (const auto found = byId.find(tab.id); found != byId.end())
                kept = &old[found->second];
        }
        // The images behind the source may have changed: they are cheap to ask for.
        QImage image = images_ ? images_(tab.imageIndex) : QImage();
        if (kept && kept->caption == tab.caption && kept->imageIndex == tab.imageIndex &&
            kept->image.isNull() == image.isNull()) {
            kept->image = std::move(image);
            measured_.push_back(std::move(*kept));
        } else {
            measured_.push_back(measure(tab, metrics));
        }
    }
    tabsMeasured_ = true;
}

// Drops every measure when what they were taken with has changed.
void TabStripWidget::checkMeasures() const {
    const qreal ratio = devicePixelRatioF();
    if (measuresValid_ && ratio == measuredRatio_)
        return;
    const TabMetrics metrics;
    rowThickness_ =
        std::max(fontMetrics().height(), metrics.iconSize) + 2 * metrics.labelPaddingAcross;
    measuredRatio_ = ratio;
    measured_.clear();
    tabsMeasured_ = false;
    measuresValid_ = true;
}

void TabStripWidget::invalidateMeasures() {
    measuresValid_ = false;
    invalidateLayout();
}

int TabStripWidget::rowThickness() const {
    checkMeasures();
    return rowThickness_;
}

TabStripSnapshot TabStripWidget::snapshot(const QRect& exposed) const {
    const TabLayout& layout = tabLayout();
    TabStripSnapshot shot;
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
    for (int i = 0; i < model_.count(); ++i) {
        // Rows of many tabs run on past the strip's far edge.
        const QRect visible = layout.visibleTabRect(i);
        if (visible.isEmpty() || (selected != i && !visible.intersects(shown)))
            continue;
        const MeasuredTab& measured = measured_[std::size_t(i)];
        TabPaintItem item;
        item.index = i;
        item.rect = layout.tabRect(i);
        item.caption = model_.at(i).caption;
        item.image = measured.image;
        item.captionAdvance = measured.captionAdvance;
        item.selected = selected == i;
        item.hovered = style_.hotTrack && hovered_ == i;
        item.focused = item.selected && hasFocus();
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
    if (index < 0 || index >= model_.count())
        return;
    // A handler may change the tabs or even delete the strip; the tab is found again
    // by its id afterwards rather than trusted to stay at its index.
    QPointer<TabStripWidget> self(this);
    const std::uint64_t id = model_.at(index).id;
    rt::Variant cancel = rt::Variant::boolean(false);
    const rt::Variant before[] = {rt::Variant::i4(index + 1), rt::Variant::byRef(cancel)};
    raise(TabStripEvent::BeforeClick, before);
    if (!self || cancelled(cancel))
        return;
    const std::optional<int> now = model_.indexOfId(id);
    if (!now)
        return;
    model_.select(*now);
    tabsChanged();
    update();
    notifySelection();
    const rt::Variant click[] = {rt::Variant::i4(*now + 1)};
    raise(TabStripEvent::TabClick, click);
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
    invalidateLayout();
}

void TabStripWidget::invalidateLayout() {
    layout_.reset();
    update();
}

void TabStripWidget::setHovered(std::optional<int> tab) {
    if (!style_.hotTrack)
        tab.reset();
    if (tab == hovered_)
        return;
    hovered_ = tab;
    update();
}

void TabStripWidget::raise(rt::DispId event, std::span<const rt::Variant> args) {
    if (!events_)
        return;
    try {
        events_->raiseEvent(event, args);
    } catch (const std::exception& error) {
        // Qt cannot carry an exception out of an event handler; the host reports its
        // own errors before they get here, so this is the last resort.
        qWarning("Tab strip event %d failed: %s", int(event), error.what());
    }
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
    const TabMetrics metrics;
    int length = 2 * metrics.stripMargin;
    measureTabs();
    for (const MeasuredTab& tab : measured_)
        length += tab.length;
    const int thickness = rowThickness() + 2 * metrics.pageFrame + fontMetrics().height() * 4;
    const QSize hint(length, thickness);
    return isVertical(style_.align) ? hint.transposed() : hint;
}

QSize TabStripWidget::minimumSizeHint() const {
    const TabMetrics metrics;
    const QSize hint(2 * metrics.stripMargin + 2 * metrics.arrowLength,
                     rowThickness() + 2 * metrics.pageFrame);
    return isVertical(style_.align) ? hint.transposed() : hint;
}

void TabStripWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const TabStripSnapshot shot = snapshot(event->rect());
    TabStripPainter(painter, *this, shot).paint();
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
            pressedArrow_ = arrow;
            scrollTabs(*arrow == ScrollArrow::Back ? -1 : 1);
            update();
            return;
        }
        if (const auto tab = layout.tabAt(point)) {
            clickTab(*tab);
            return;
        }
    }
    QWidget::mousePressEvent(event);
}

void TabStripWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (pressedArrow_) {
        pressedArrow_.reset();
        update();
    }
    if (event->button() == Qt::RightButton && tabLayout().tabAt(event->position().toPoint())) {
        raise(TabStripEvent::TabRightClick, {});
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void TabStripWidget::mouseMoveEvent(QMouseEvent* event) {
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
    if (target != model_.selected())
        clickTab(*target);
}

void TabStripWidget::focusInEvent(QFocusEvent* event) {
    update();
    QWidget::focusInEvent(event);
    notifySelection();
}

void TabStripWidget::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

void TabStripWidget::changeEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
        invalidateMeasures();
        break;
    case QEvent::PaletteChange:
        invalidateLayout();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

} // namespace controls
