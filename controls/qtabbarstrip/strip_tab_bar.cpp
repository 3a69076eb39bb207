#include "strip_tab_bar.h"

#include "strip_bar_accessible.h"
#include "tab_record.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QChildEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QWheelEvent>

namespace qtabbarstrip {

namespace {

// One notch of a common mouse wheel.
constexpr int WheelStep = 120;
// How strongly the hovered tab is tinted with the palette's highlight, out of 255.
constexpr int HoverTint = 48;
// The tint keeps clear of the tab's outline.
constexpr int HoverInset = 2;

bool isVertical(QTabBar::Shape shape) {
    return shape == QTabBar::RoundedWest || shape == QTabBar::RoundedEast ||
           shape == QTabBar::TriangularWest || shape == QTabBar::TriangularEast;
}

} // namespace

StripTabBar::StripTabBar(std::function<void(int)> clicked, std::function<void()> rightClicked,
                         QWidget* parent)
    : QTabBar(parent), clicked_(std::move(clicked)), rightClicked_(std::move(rightClicked)) {
    setObjectName(QStringLiteral("tabBar"));
    setMouseTracking(true);
    setUsesScrollButtons(true);
    setElideMode(Qt::ElideNone);
    setExpanding(false);
    // The page frame around the client area is the bar's base, as in a tab widget.
    setDrawBase(false);
    // The scroll buttons are Qt's own, and each took a Tab stop of its own in a strip
    // that is one control: the keyboard scrolls by moving the current tab.
    for (QAbstractButton* button : findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        button->setFocusPolicy(Qt::NoFocus);
    installStripBarAccessibility();
}

void StripTabBar::setHotTrack(bool on) {
    if (on == hotTrack_)
        return;
    hotTrack_ = on;
    if (!on)
        setHovered(std::nullopt);
}

void StripTabBar::mousePressEvent(QMouseEvent* event) {
    const int tab = tabAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && tab >= 0) {
        event->accept();
        clicked_(tab);
        return;
    }
    QTabBar::mousePressEvent(event);
}

void StripTabBar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton && tabAt(event->position().toPoint()) >= 0) {
        event->accept();
        rightClicked_();
        return;
    }
    QTabBar::mouseReleaseEvent(event);
}

void StripTabBar::mouseMoveEvent(QMouseEvent* event) {
    const int tab = tabAt(event->position().toPoint());
    setHovered(tab >= 0 ? std::optional<int>(tab) : std::nullopt);
    QTabBar::mouseMoveEvent(event);
}

void StripTabBar::leaveEvent(QEvent* event) {
    setHovered(std::nullopt);
    QTabBar::leaveEvent(event);
}

// Qt's bar moves the current tab with the wheel on its own; here the move goes the
// way of a click, so that it raises the events and can be refused.
void StripTabBar::wheelEvent(QWheelEvent* event) {
    if (count() == 0) {
        event->ignore();
        return;
    }
    const QPoint delta = event->angleDelta();
    wheelRemainder_ += delta.y() != 0 ? delta.y() : delta.x();
    const int steps = wheelRemainder_ / WheelStep;
    wheelRemainder_ -= steps * WheelStep;
    event->accept();
    const int target = std::clamp(currentIndex() - steps, 0, count() - 1);
    if (steps != 0 && target != currentIndex())
        clicked_(target);
}

std::optional<int> StripTabBar::keyTarget(int key) const {
    if (count() == 0)
        return std::nullopt;
    const int current = std::max(currentIndex(), 0);
    const bool vertical = isVertical(shape());
    switch (key) {
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return count() - 1;
    case Qt::Key_Left:
    case Qt::Key_Up:
        if ((key == Qt::Key_Up) != vertical)
            return std::nullopt;
        return std::max(current - 1, 0);
    case Qt::Key_Right:
    case Qt::Key_Down:
        if ((key == Qt::Key_Down) != vertical)
            return std::nullopt;
        return std::min(current + 1, count() - 1);
    default:
        return std::nullopt;
    }
}

void StripTabBar::keyPressEvent(QKeyEvent* event) {
    const std::optional<int> target = keyTarget(event->key());
    if (!target) {
        // Qt's bar moves the current tab with Left and Right whatever its shape, behind
        // the events' back: an arrow across a vertical bar went through to it.
        event->ignore();
        return;
    }
    event->accept();
    if (*target != currentIndex())
        clicked_(*target);
}

void StripTabBar::paintEvent(QPaintEvent* event) {
    QTabBar::paintEvent(event);
    if (!hotTrack_ || !hovered_ || *hovered_ >= count() || *hovered_ == currentIndex())
        return;
    QPainter painter(this);
    QColor tint = palette().color(QPalette::Highlight);
    tint.setAlpha(HoverTint);
    painter.fillRect(tabRect(*hovered_).adjusted(HoverInset, HoverInset, -HoverInset, -HoverInset),
                     tint);
}

QString StripTabBar::captionAt(int index) const {
    return tabData(index).value<TabRecord>().caption;
}

std::uint64_t StripTabBar::serialAt(int index) const {
    return tabData(index).value<TabRecord>().serial;
}

std::optional<int> StripTabBar::indexOfSerial(std::uint64_t serial) const {
    for (int i = 0; i < count(); ++i)
        if (serialAt(i) == serial)
            return i;
    return std::nullopt;
}

QRect StripTabBar::visibleTabRect(int index) const {
    QRegion shown = QRegion(tabRect(index) & rect());
    for (const QAbstractButton* button : findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        if (button->isVisibleTo(this))
            shown -= button->geometry();
    return shown.boundingRect();
}

void StripTabBar::clickTab(int index) {
    if (index >= 0 && index < count())
        clicked_(index);
}

void StripTabBar::tabInserted(int index) {
    QTabBar::tabInserted(index);
    if (QAccessible::isActive()) {
        QAccessibleEvent reorder(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reorder);
    }
}

void StripTabBar::tabRemoved(int index) {
    QTabBar::tabRemoved(index);
    if (QAccessible::isActive()) {
        QAccessibleEvent reorder(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reorder);
    }
}

void StripTabBar::childEvent(QChildEvent* event) {
    // Buttons Qt adds later keep out of the Tab order as well.
    if (event->added())
        if (auto* button = qobject_cast<QAbstractButton*>(event->child()))
            button->setFocusPolicy(Qt::NoFocus);
    QTabBar::childEvent(event);
}

void StripTabBar::tabLayoutChange() {
    // Tabs came, went or moved: the tab under the mouse is found again at its next move.
    hovered_.reset();
    QTabBar::tabLayoutChange();
}

void StripTabBar::setHovered(std::optional<int> tab) {
    if (!hotTrack_)
        tab.reset();
    if (tab == hovered_)
        return;
    // Only the two tabs whose look changes are repainted.
    if (hovered_ && *hovered_ < count())
        update(tabRect(*hovered_));
    hovered_ = tab;
    if (hovered_)
        update(tabRect(*hovered_));
}

} // namespace qtabbarstrip
