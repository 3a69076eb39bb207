/*
 * Lays out and paints the tab bar and the page frame beside it with the style's own tab widget
 * rules. frameOption() describes the strip to the style, and geometry() asks the style for the
 * three rectangles, trims the client area and caches the result. Resizing recomputes through the
 * size check; a change that leaves the size alone must go through relayout(), or the old
 * rectangles stay in use.
 */
#include "tab_bar_page.h"

#include "strip_tab_bar.h"

#include <QEvent>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>

#include <algorithm>

namespace qtabbarstrip {

namespace {

bool isVertical(QTabBar::Shape shape) {
    return shape == QTabBar::RoundedWest || shape == QTabBar::RoundedEast;
}

} // namespace

TabBarPage::TabBarPage(std::function<void(int)> clicked, std::function<void()> rightClicked,
                       QWidget* parent)
    : QWidget(parent), bar_(new StripTabBar(std::move(clicked), std::move(rightClicked), this)) {
    setObjectName(QStringLiteral("tabBarPage"));
    // The bar takes the focus for the strip, as in a tab widget.
    setFocusPolicy(Qt::TabFocus);
    // Focus given to the page goes on to the bar, which takes it by a click as well as by Tab.
    setFocusProxy(bar_);
    bar_->setFocusPolicy(Qt::StrongFocus);
}

int TabBarPage::emptyBarThickness() const {
    // What QTabBar measures a tab of one line of text and a standard icon with.
    QStyleOptionTab tab;
    tab.initFrom(bar_);
    // Measured as a tab on the top edge whatever the bar's shape, so the height of the result is
    // the thickness; frameOption() uses it as a width for a vertical bar.
    tab.shape = QTabBar::RoundedNorth;
    tab.text = QStringLiteral("X");
    const int iconHeight = style()->pixelMetric(QStyle::PM_TabBarIconSize, nullptr, bar_);
    const int across = std::max(iconHeight, bar_->fontMetrics().height()) +
                       style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &tab, bar_);
    const int along = bar_->fontMetrics().horizontalAdvance(tab.text) +
                      style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &tab, bar_);
    return style()
        ->sizeFromContents(QStyle::CT_TabBarTab, &tab, QSize(along, across), bar_)
        .height();
}

QStyleOptionTabWidgetFrame TabBarPage::frameOption() const {
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    option.rect = rect();
    option.shape = bar_->shape();
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    // An empty bar has no tab to measure, so its size is made up below: the thickness of a
    // one-line tab and no length.
    QSize barSize = bar_->count() > 0 ? bar_->sizeHint() : QSize();
    const bool vertical = isVertical(bar_->shape());
    if (bar_->count() == 0) {
        const int thickness = emptyBarThickness();
        barSize = vertical ? QSize(thickness, 0) : QSize(0, thickness);
    }
    // A row longer than the strip scrolls inside it.
    if (vertical)
        barSize.setHeight(std::min(barSize.height(), height()));
    else
        barSize.setWidth(std::min(barSize.width(), width()));
    option.tabBarSize = barSize;
    return option;
}

// The reference leads into the cache, which relayout() and the next recomputation replace; the
// callers here that go on to move the bar or paint take a copy.
const TabBarPage::Geometry& TabBarPage::geometry() const {
    if (geometry_ && geometryFor_ == size())
        return *geometry_;
    QStyleOptionTabWidgetFrame option = frameOption();
    Geometry& result = geometry_.emplace();
    geometryFor_ = size();
    result.bar = style()->subElementRect(QStyle::SE_TabWidgetTabBar, &option, this);
    result.pane = style()->subElementRect(QStyle::SE_TabWidgetTabPane, &option, this);
    result.contents = style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this);
    // A strip too small for its frame and tabs has an empty client area inside it, not
    // a negative one, nor one past its edge.
    const QRect wanted = result.contents;
    // The far edges are taken as left plus width, since QRect's right() is one pixel less. In a
    // strip 10 wide, a wanted left of 4 and width of -8 give left 4 and a right of -4 raised to 4:
    // a width of 0.
    const int left = std::clamp(wanted.left(), 0, width());
    const int top = std::clamp(wanted.top(), 0, height());
    const int right = std::clamp(wanted.left() + wanted.width(), left, width());
    const int bottom = std::clamp(wanted.top() + wanted.height(), top, height());
    result.contents = QRect(left, top, right - left, bottom - top);
    return result;
}

void TabBarPage::relayout() {
    // Must come first: with the size unchanged, geometry() would otherwise return the rectangles
    // from before the change.
    geometry_.reset();
    const Geometry placed = geometry();
    if (bar_->geometry() != placed.bar)
        bar_->setGeometry(placed.bar);
    update();
}

QSize TabBarPage::sizeHint() const {
    const QSize bar = bar_->sizeHint();
    const int frame = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    // Room for four lines of text is added across the bar, to its width when the tabs stand at the
    // side and to its height otherwise.
    const int page = fontMetrics().height() * 4;
    return isVertical(bar_->shape()) ? QSize(bar.width() + page + frame, bar.height())
                                     : QSize(bar.width(), bar.height() + page + frame);
}

QSize TabBarPage::minimumSizeHint() const {
    const QSize bar = bar_->minimumSizeHint();
    const int frame = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    return bar + QSize(frame, frame);
}

void TabBarPage::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame option = frameOption();
    const Geometry placed = geometry();
    option.rect = placed.pane;
    option.tabBarRect = placed.bar;
    // The bar gives tab rectangles in its own coordinates, while the frame is painted in the
    // page's, hence the shift by the bar's corner.
    if (bar_->currentIndex() >= 0)
        option.selectedTabRect =
            bar_->tabRect(bar_->currentIndex()).translated(placed.bar.topLeft());
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, option);
}

void TabBarPage::resizeEvent(QResizeEvent* event) {
    const Geometry placed = geometry();
    if (bar_->geometry() != placed.bar)
        bar_->setGeometry(placed.bar);
    QWidget::resizeEvent(event);
}

void TabBarPage::changeEvent(QEvent* event) {
    // Both change what the style measures without changing the page's size, so the cache would not
    // notice by itself.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        relayout();
    QWidget::changeEvent(event);
}

} // namespace qtabbarstrip
