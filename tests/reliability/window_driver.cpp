/*
 * Carries out one monkey action on the real window with mouse, wheel and key events, or with a
 * direct call to the strip. The numbers a and b of an action change their meaning with its kind,
 * and an action that finds nothing to hit may do nothing at all. What became of a tab action is
 * noted in a StepReach: whether a press landed, which tab lies under the pointer, or the error of
 * a refused call. Actions on a tab first have it brought into view by reachTab, which gives a
 * point in the strip's coordinates. settle lets the window finish its work.
 */
#include "tests/reliability/window_driver.h"

#include "components/tab_strip.h"
#include "hosting/runtime_error.h"
#include "tests/reliability/hostile_corpus.h"
#include "tests/reliability/pointer_input.h"
#include "tests/reliability/window_probe.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace reliability {

// Depends on the action alone, so a second call gives the same tab again. Both a and b must be
// valid indexes into the hostile texts. The image runs from -1 to 6: an a of 10 gives 10 % 8 - 1 =
// 1.
MirrorTab dispatchedTab(const MonkeyAction& action) {
    return {hostileTabTexts()[std::size_t(action.a)], action.a % 8 - 1,
            hostileTabTexts()[std::size_t(action.b)], action.b};
}

StepReach WindowDriver::perform(const MonkeyAction& action, int align) {
    StepReach reach;
    rt::Form& form = probe_.form();
    QWidget* top = form.window();
    // Only what a user could reach: the widget must show and lie under the pointer.
    const auto reachable = [top](QWidget* widget, QPoint local) {
        if (!widget->isVisible())
            return false;
        QWidget* under = top->childAt(widget->mapTo(top, local));
        return under == widget || (under && widget->isAncestorOf(under));
    };
    switch (action.kind) {
    case ActionKind::ClickTab:
    case ActionKind::DoubleClick:
    case ActionKind::Drag:
        clickTab(action, reach);
        break;
    case ActionKind::Hover:
        hoverTab(action, reach);
        break;
    case ActionKind::Wheel: {
        QWidget* strip = probe_.stripWidget();
        const QPoint centre = strip->rect().center();
        // A hidden strip gives no target, and the wheel is then left alone.
        if (QWidget* target = strip->isVisible() ? probe_.widgetAt(centre, true) : nullptr)
            turnWheel(target, target->mapFrom(strip, centre), action.a);
        break;
    }
    case ActionKind::AddTabByDispatch:
        addTabByDispatch(action, reach);
        break;
    case ActionKind::ScrollArrow:
        pressScrollArrows(action, align);
        break;
    case ActionKind::Command: {
        auto& button =
            form.control<rt::CommandButton>(QString::fromLatin1(commandButton(action.a)));
        QWidget* widget = button.widget();
        const QPoint centre = widget->rect().center();
        // A command runs in any case: if the mouse is not asked for, or cannot reach the button,
        // it is clicked from code. The boxes and the Align list have no such way round and stay as
        // they are.
        if (action.viaMouse && reachable(widget, centre))
            QTest::mouseClick(widget, Qt::LeftButton, {}, centre);
        else
            button.click();
        break;
    }
    case ActionKind::ToggleBox: {
        QWidget* box = form.control(QString::fromLatin1(styleBox(action.a))).widget();
        // Six pixels in from the left, at half height, is on the box itself, not on its caption.
        const QPoint onIndicator(6, box->height() / 2);
        if (reachable(box, onIndicator))
            QTest::mouseClick(box, Qt::LeftButton, {}, onIndicator);
        break;
    }
    case ActionKind::ChangeAlign: {
        auto* list = qobject_cast<QComboBox*>(form.control(QStringLiteral("cboAlign")).widget());
        if (list && reachable(list, list->rect().center())) {
            list->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(list, action.a > 0 ? Qt::Key_Down : Qt::Key_Up);
        }
        break;
    }
    case ActionKind::Key: {
        // Keys go to the widget with the focus, as typed ones would, and to the window if nothing
        // has it.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : top;
        // The sign of a carries the Ctrl key: a negative value means the same key with Ctrl held
        // down.
        const Qt::KeyboardModifiers modifiers = action.a < 0 ? Qt::ControlModifier : Qt::NoModifier;
        QTest::keyClick(target, Qt::Key(std::abs(action.a)), modifiers);
        break;
    }
    case ActionKind::AccessKey: {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : top;
        QTest::keyClick(target, char(action.a), Qt::AltModifier);
        break;
    }
    case ActionKind::Resize:
        form.resizeClient(float(action.a), float(action.b));
        break;
    }
    return reach;
}

// Runs the event loop until no button is held down, so that clicks still on their way have taken
// effect before the window is looked at.
void WindowDriver::settle() {
    QCoreApplication::processEvents();
    // A real box that closed may leave no window active; the user clicks back in.
    QWidget* top = probe_.form().window();
    if (realBoxes_ && QApplication::activeWindow() != top) {
        QApplication::setActiveWindow(top);
        top->activateWindow();
        QCoreApplication::processEvents();
    }
    // An access key presses a button with a short animation; wait for its click.
    for (int tries = 0; tries < 100; ++tries) {
        const auto buttons = top->findChildren<QAbstractButton*>();
        if (std::none_of(buttons.begin(), buttons.end(),
                         [](QAbstractButton* b) { return b->isDown(); }))
            break;
        QTest::qWait(10);
    }
    QCoreApplication::processEvents();
}

// Returns a point on the tab in the strip's coordinates, or nothing if the tab cannot be reached.
// The index must not be negative and wraps round: with six tabs, 13 means index 1.
std::optional<QPoint> WindowDriver::reachTab(int index, int spot) {
    QWidget* strip = probe_.stripWidget();
    std::vector<QAccessibleInterface*> tabs = probe_.pageTabs();
    if (tabs.empty() || !strip->isVisible())
        return std::nullopt;
    const int count = int(tabs.size());
    index %= count;
    // Out of view, the tab is scrolled to with the wheel, as a user would; its rectangle
    // was (0,0) there, and a click at the widget's (0,0) lands on its centre instead.
    for (int turn = 0; turn < 3 && probe_.localRect(tabs[std::size_t(index)]).isEmpty(); ++turn) {
        int firstShown = -1;
        for (int i = 0; i < count && firstShown < 0; ++i)
            if (!probe_.localRect(tabs[std::size_t(i)]).isEmpty())
                firstShown = i;
        if (firstShown < 0)
            return std::nullopt;
        // Away from the user moves towards the first tabs.
        const QPoint centre = strip->rect().center();
        // The difference gives both direction and distance: with tab 4 first in view and tab 1
        // wanted, the wheel turns by 3, towards the first tabs.
        if (QWidget* target = probe_.widgetAt(centre, true))
            turnWheel(target, target->mapFrom(strip, centre), firstShown - index);
        // Scrolling may renew the accessible tabs, so they are fetched again. If their number
        // changed, the index may now mean another tab, and the attempt ends.
        tabs = probe_.pageTabs();
        if (int(tabs.size()) != count)
            return std::nullopt;
    }
    const QRect rect = probe_.localRect(tabs[std::size_t(index)]);
    if (rect.isEmpty())
        return std::nullopt;
    QPoint point = rect.center();
    switch (static_cast<Spot>(spot)) {
    case Spot::Centre:
        break;
    case Spot::LeftEdge:
        point.setX(rect.left());
        break;
    case Spot::RightEdge:
        // QRect's right() and bottom() give the last pixel inside the rectangle, so these edge
        // points still belong to the tab.
        point.setX(rect.right());
        break;
    case Spot::TopEdge:
        point.setY(rect.top());
        break;
    case Spot::BottomEdge:
        point.setY(rect.bottom());
        break;
    }
    // QTest reads the point (0,0) as "the widget's centre".
    if (point.isNull())
        point = QPoint(1, 1);
    // Callers use the widget at this point without testing it for null; they rely on this check.
    if (!rect.contains(point) || !probe_.widgetAt(point, false))
        return std::nullopt;
    return point;
}

void WindowDriver::clickTab(const MonkeyAction& action, StepReach& reach) {
    QWidget* strip = probe_.stripWidget();
    // b names the spot just for a plain click. For a drag it is the tab to drop on, so the press
    // goes to the centre.
    const int spot = action.kind == ActionKind::ClickTab ? action.b : int(Spot::Centre);
    const std::optional<QPoint> point = reachTab(action.a, spot);
    if (!point)
        return;
    QWidget* target = probe_.widgetAt(*point, false);
    const QPoint at = target->mapFrom(strip, *point);
    reach.pressLanded = true;
    switch (action.kind) {
    case ActionKind::DoubleClick:
        QTest::mouseDClick(target, Qt::LeftButton, {}, at);
        break;
    case ActionKind::Drag: {
        // The press comes before the drop tab is looked up, because it can itself change what the
        // strip shows.
        QTest::mousePress(target, Qt::LeftButton, {}, at);
        // The drop point is taken as it shows now, with the button held: no scrolling.
        QPoint drop = target->rect().center();
        // b wraps round the number of tabs. If there are none, or the chosen one is out of view,
        // the drop goes to the centre of the pressed widget.
        if (const auto tabs = probe_.pageTabs(); !tabs.empty()) {
            const QRect rect = probe_.localRect(tabs[std::size_t(action.b) % tabs.size()]);
            if (!rect.isEmpty())
                drop = target->mapFrom(strip, rect.center());
        }
        movePointer(target, drop);
        QTest::mouseRelease(target, Qt::LeftButton, {}, drop);
        break;
    }
    default:
        QTest::mouseClick(target, action.rightButton ? Qt::RightButton : Qt::LeftButton, {}, at);
        break;
    }
}

// Finds the arrows by position: near the far end of the strip, in line with the tabs in view. It
// gives up when that point has no widget or lies on a tab, so the press cannot select one by
// mistake.
void WindowDriver::pressScrollArrows(const MonkeyAction& action, int align) {
    QWidget* strip = probe_.stripWidget();
    if (!strip->isVisible())
        return;
    // The arrows show only while some tab is out of view, past the row of those in view.
    bool outOfView = false;
    std::vector<QRect> shown;
    QRect band;
    for (QAccessibleInterface* tab : probe_.pageTabs()) {
        const QRect rect = probe_.localRect(tab);
        if (rect.isEmpty()) {
            outOfView = true;
            continue;
        }
        shown.push_back(rect);
        band |= rect;
    }
    if (!outOfView || band.isEmpty())
        return;
    const bool vertical = align == 1 || align == 3;
    // In a strip 400 pixels wide, the point is at x = 400 - 1 - 8 = 391, or at 373 with the larger
    // inset. With the tabs on a vertical edge, the same distance is taken from the bottom.
    const int inset = action.b ? 26 : 8;
    const QPoint point = vertical ? QPoint(band.center().x(), strip->height() - 1 - inset)
                                  : QPoint(strip->width() - 1 - inset, band.center().y());
    QWidget* target = probe_.widgetAt(point, true);
    if (!target ||
        std::any_of(shown.begin(), shown.end(), [&](const QRect& r) { return r.contains(point); }))
        return;
    const QPoint at = target->mapFrom(strip, point);
    QTest::mousePress(target, Qt::LeftButton, {}, at);
    if (action.a)
        QTest::qWait(350); // long enough for a held arrow to repeat
    QTest::mouseRelease(target, Qt::LeftButton, {}, at);
}

void WindowDriver::hoverTab(const MonkeyAction& action, StepReach& reach) {
    const std::optional<QPoint> point = reachTab(action.a, int(Spot::Centre));
    if (!point)
        return;
    QWidget* target = probe_.widgetAt(*point, false);
    movePointer(target, target->mapFrom(probe_.stripWidget(), *point));
    // Read after the move, so the rectangles are those now under the pointer. Where two tabs
    // overlap at the point, or none holds it, the hovered tab is left empty instead of guessed.
    const std::vector<QAccessibleInterface*> tabs = probe_.pageTabs();
    int under = 0;
    for (int i = 0; i < int(tabs.size()); ++i)
        if (probe_.localRect(tabs[std::size_t(i)]).contains(*point)) {
            ++under;
            reach.hovered = i;
        }
    if (under != 1)
        reach.hovered.reset();
}

void WindowDriver::addTabByDispatch(const MonkeyAction& action, StepReach& reach) {
    const MirrorTab tab = dispatchedTab(action);
    hosting::Dispatch& strip = *probe_.stripObject();
    try {
        strip.call(components::TabStripId::AddTab,
                   {hosting::Variant::text(tab.caption), hosting::Variant::i4(tab.image),
                    hosting::Variant::i2(-1), hosting::Variant::text(tab.key),
                    hosting::Variant::i4(tab.itemData)});
    } catch (const hosting::RuntimeError& error) {
        // A refused tab is a possible outcome, so the error is handed to the caller and does not
        // end the step here.
        reach.dispatchError = error.description();
    }
}

} // namespace reliability
