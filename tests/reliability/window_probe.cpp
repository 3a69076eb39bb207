/*
 * Turns the live window into plain values: places, styles, tab rectangles and the widget under a
 * point. Nothing is cached, so each call reads the window as it stands, and a snapshot meant for
 * judging a step has to be taken before the step acts. Tabs are found through the accessibility
 * tree: tabList feeds pageTabs, and localRect maps a tab into the coordinates that widgetAt takes.
 */
#include "tests/reliability/window_probe.h"

#include "components/tab_strip.h"
#include "window/frmTabTest.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>

namespace reliability {

rt::Form& WindowProbe::form() const {
    return window_.form();
}

QWidget* WindowProbe::stripWidget() const {
    return window_.form().control(QStringLiteral("tabTest")).widget();
}

std::shared_ptr<hosting::Dispatch> WindowProbe::stripObject() const {
    return window_.form().control<rt::HostedComponent>(QStringLiteral("tabTest")).object();
}

QAccessibleInterface* WindowProbe::tabList() const {
    // Found as assistive technology finds it.
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(stripWidget());
    // Searched depth first with an explicit stack. A null interface is skipped when popped, so a
    // strip that has none makes the method return null, which pageTabs checks for.
    std::vector<QAccessibleInterface*> open{root};
    while (!open.empty()) {
        QAccessibleInterface* node = open.back();
        open.pop_back();
        if (!node)
            continue;
        if (node->role() == QAccessible::PageTabList)
            return node;
        // Page tabs have no lists inside; a long strip is not walked tab by tab.
        if (node->role() == QAccessible::PageTab)
            continue;
        for (int i = 0; i < node->childCount(); ++i)
            if (QAccessibleInterface* child = node->child(i);
                child && child->role() != QAccessible::PageTab)
                open.push_back(child);
    }
    return root;
}

// The list may hold a strip's own scroll buttons beside the page tabs, and keep the
// interfaces of removed tabs, invalid.
std::vector<QAccessibleInterface*> WindowProbe::pageTabs() const {
    // An index into this vector counts valid page tabs alone: if the list holds a tab, a scroll
    // button and a tab, the second tab is at 1, not 2.
    std::vector<QAccessibleInterface*> tabs;
    if (QAccessibleInterface* list = tabList())
        for (int i = 0; i < list->childCount(); ++i)
            if (QAccessibleInterface* child = list->child(i);
                child && child->isValid() && child->role() == QAccessible::PageTab)
                tabs.push_back(child);
    return tabs;
}

QRect WindowProbe::localRect(QAccessibleInterface* tab) const {
    // The accessible rectangle is in screen coordinates; only its corner needs mapping, as the
    // size stays the same.
    const QRect global = tab->rect();
    return QRect(stripWidget()->mapFromGlobal(global.topLeft()), global.size());
}

QWidget* WindowProbe::widgetAt(QPoint point, bool buttonsToo) const {
    QWidget* strip = stripWidget();
    if (!strip->rect().contains(point))
        return nullptr;
    // The strip or one of its own widgets, as with a strip built on a tab bar of its own;
    // a scroll button of its own over a tab out of view is no tab.
    QWidget* top = strip->window();
    // Asking the top-level window rather than the strip finds whatever covers the strip at that
    // point, and the test below then turns it down.
    QWidget* target = top->childAt(strip->mapTo(top, point));
    if (!target || (target != strip && !strip->isAncestorOf(target)) ||
        (!buttonsToo && target->inherits("QAbstractButton")))
        return nullptr;
    return target;
}

ControlPlace WindowProbe::placeOf(const char* control) const {
    const rt::Control& c = window_.form().control(QString::fromLatin1(control));
    return {c.left(), c.top(), c.width(), c.height()};
}

StripStyle WindowProbe::reportedStyle() const {
    components::TabStrip strip(stripObject());
    // Each field of StripStyle is read, since one left at its default would pass for the strip's
    // answer; a field added there needs a line here.
    StripStyle reported;
    reported.multiLine = strip.MultiLine();
    reported.buttons = strip.Buttons();
    reported.flatButtons = strip.FlatButtons();
    reported.flatSeparators = strip.FlatSeparators();
    reported.hotTrack = strip.HotTrack();
    reported.align = strip.Align();
    return reported;
}

StyleFrame WindowProbe::styleFrame() const {
    const rt::Form& form = window_.form();
    const auto box = [&form](const char* name) {
        return form.control<rt::CheckBox>(QString::fromLatin1(name)).value();
    };
    // Filled by position in the order of StyleFrame, where flatSeparators comes before
    // flatButtons. Both are int, so the compiler would accept a swap.
    return {box("chkMultiLine"),
            box("chkButtons"),
            box("chkFlatSeparators"),
            box("chkFlatButtons"),
            box("chkHotTrack"),
            form.control<rt::DropDownList>(QStringLiteral("cboAlign")).listIndex()};
}

bool WindowProbe::stripFocused() const {
    // Null while no widget of this application has the focus. A widget inside the strip may hold
    // the focus in its place, so descendants count too.
    QWidget* focus = QApplication::focusWidget();
    QWidget* strip = stripWidget();
    return focus && (focus == strip || strip->isAncestorOf(focus));
}

WindowSnapshot WindowProbe::snapshot() const {
    WindowSnapshot before;
    before.strip = placeOf("tabTest");
    before.picTab = placeOf("picTab");
    before.picTestCtrl = placeOf("picTestCtrl");
    before.lstInfo = placeOf("lstInfo");
    before.frame = styleFrame();
    before.scaleWidth = window_.form().scaleWidth();
    before.scaleHeight = window_.form().scaleHeight();
    before.stripFocused = stripFocused();
    return before;
}

} // namespace reliability
