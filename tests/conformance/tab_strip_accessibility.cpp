#include "contract_values.h"
#include "hosted_component.h"
#include "tab_strip_contract.h"

#include "components/tab_strip.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPushButton>
#include <QtTest>

#include <deque>

namespace conformance {

namespace Id = components::TabStripId;

namespace {

// The page tab list under the strip's widget, as assistive technology finds it.
QAccessibleInterface* pageTabList(QWidget* strip) {
    std::deque<std::pair<QAccessibleInterface*, int>> open{
        {QAccessible::queryAccessibleInterface(strip), 0}};
    while (!open.empty()) {
        auto [node, depth] = open.front();
        open.pop_front();
        if (!node)
            continue;
        if (node->role() == QAccessible::PageTabList)
            return node;
        if (depth < 4)
            for (int i = 0; i < node->childCount(); ++i)
                open.emplace_back(node->child(i), depth + 1);
    }
    return nullptr;
}

std::vector<QAccessibleInterface*> pageTabs(QAccessibleInterface* list) {
    std::vector<QAccessibleInterface*> tabs;
    for (int i = 0; list && i < list->childCount(); ++i)
        if (QAccessibleInterface* child = list->child(i);
            child && child->role() == QAccessible::PageTab)
            tabs.push_back(child);
    return tabs;
}

// The 1-based tabs that hold a state, as "1 3", for a message that shows them all.
QString tabsWhere(const std::vector<QAccessibleInterface*>& tabs,
                  bool (*holds)(const QAccessible::State&)) {
    QStringList where;
    for (std::size_t i = 0; i < tabs.size(); ++i)
        if (holds(tabs[i]->state()))
            where << QString::number(i + 1);
    return where.join(QLatin1Char(' '));
}

bool isSelected(const QAccessible::State& state) {
    return state.selected;
}

bool isFocused(const QAccessible::State& state) {
    return state.focused;
}

bool isShowing(const QAccessible::State& state) {
    return !state.invisible && !state.offscreen;
}

} // namespace

// One page tab list with one page tab per tab, in order, each named by its caption.
void TabStripContract::accessibleTabList() {
    HostedStrip s;
    s.addTesterTabs();
    QAccessibleInterface* list = pageTabList(s.widget());
    QVERIFY2(list, "the strip offers no page tab list");
    QStringList names;
    for (QAccessibleInterface* tab : pageTabs(list))
        names << tab->text(QAccessible::Name);
    QStringList captions;
    for (const char* caption : TesterCaptions)
        captions << QString::fromLatin1(caption);
    QCOMPARE(names, captions);
    // Read again after each change: names kept from before would be stale.
    const auto namesNow = [&] {
        QStringList now;
        for (QAccessibleInterface* tab : pageTabs(pageTabList(s.widget())))
            now << tab->text(QAccessible::Name);
        return now;
    };
    s.strip().call(Id::RemoveTab, {text("2")});
    captions.removeAt(1);
    QCOMPARE(namesNow(), captions);
    s.strip().call(Id::AddTab, {text("Inserted"), i4(0), text("2"), text("INSERTED")});
    captions.insert(1, QStringLiteral("Inserted"));
    QCOMPARE(namesNow(), captions);
}

// Each page tab stands where clicks reach its tab: a click lands on the tab that
// assistive technology, and the user's eye, see there.
void TabStripContract::accessibleTabRects_data() {
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("align");
    // clang-format off
    QTest::newRow("the tester's six, top")  << 6  << 0;
    QTest::newRow("a row that scrolls, top") << 30 << 0;
    QTest::newRow("the tester's six, left") << 6  << 1;
    // clang-format on
}

void TabStripContract::accessibleTabRects() {
    QFETCH(int, tabs);
    QFETCH(int, align);
    HostedStrip s;
    s.addTabs(tabs);
    s.applyStyle(false, false, false, false, true, align);
    // Scrolled, so that a strip that places its tabs in one frame for clicks and in
    // another for drawing shows it too.
    if (tabs > 6)
        s.strip().call(Id::AddTab, {text("Last"), i4(0), hosting::Variant::i2(-1), text("LAST")});
    const TabMap map = s.scan();
    const auto list = pageTabs(pageTabList(s.widget()));
    QVERIFY2(!map.tabs().empty(), qPrintable(map.missingTabReason(1)));
    // A selected tab may stand out of its place by a few pixels.
    constexpr int Slack = 3;
    for (int tab : map.tabs()) {
        QVERIFY2(
            tab >= 1 && tab <= int(list.size()),
            qPrintable(
                QStringLiteral("clicks reach tab %1 of %2 page tabs").arg(tab).arg(list.size())));
        const QRect global = list[std::size_t(tab - 1)]->rect();
        const QRect local(s.widget()->mapFromGlobal(global.topLeft()), global.size());
        const std::optional<QPoint> off =
            map.hitOutside(tab, local.adjusted(-Slack, -Slack, Slack, Slack));
        const QPoint outside = off.value_or(QPoint());
        QVERIFY2(!off,
                 qPrintable(QStringLiteral("a click at %1, %2 reaches tab %3, which the page tab "
                                           "places at %4 in the strip")
                                .arg(outside.x())
                                .arg(outside.y())
                                .arg(tab)
                                .arg(rectText(local))));
    }
}

// The selected tab, and it alone, is selected, wherever the selection goes.
void TabStripContract::accessibleSelectedState() {
    HostedStrip s;
    s.addTesterTabs();
    QCOMPARE(tabsWhere(pageTabs(pageTabList(s.widget())), isSelected), QStringLiteral("1"));
    const TabMap map = s.scanShowing(4);
    const auto point = map.pointOf(4);
    QVERIFY2(point, qPrintable(map.missingTabReason(4)));
    s.click(*point);
    QCOMPARE(s.selected(), 4);
    QCOMPARE(tabsWhere(pageTabs(pageTabList(s.widget())), isSelected), QStringLiteral("4"));
    s.strip().call(Id::AddTab, {text("first"), i4(0), text("1"), text("FIRST")});
    QCOMPARE(tabsWhere(pageTabs(pageTabList(s.widget())), isSelected),
             QString::number(s.selected()));
}

// A tab is focused only while the strip holds the focus: then the selected one.
void TabStripContract::accessibleFocusedState() {
    HostedStrip s;
    s.addTesterTabs();
    QVERIFY(s.activate());
    QPushButton elsewhere(QStringLiteral("elsewhere"), &s.host);
    elsewhere.setGeometry(0, s.host.height() - 24, 80, 24);
    elsewhere.show();
    elsewhere.setFocus(Qt::OtherFocusReason);
    QCOMPARE(tabsWhere(pageTabs(pageTabList(s.widget())), isFocused), QString());
    s.widget()->setFocus(Qt::TabFocusReason);
    QVERIFY2(s.hasFocus(), "the strip does not take the focus");
    QCOMPARE(tabsWhere(pageTabs(pageTabList(s.widget())), isFocused), QStringLiteral("1"));
    elsewhere.setFocus(Qt::OtherFocusReason);
    QCOMPARE(tabsWhere(pageTabs(pageTabList(s.widget())), isFocused), QString());
}

// A row of thirty tabs shows some: those that clicks reach are showing, and those far
// from any of them are not.
void TabStripContract::accessibleShowingState() {
    HostedStrip s;
    s.addTabs(30);
    const TabMap map = s.scan();
    const std::set<int> reached = map.tabs();
    QVERIFY2(
        !reached.empty() && reached.size() < 30,
        qPrintable(QStringLiteral("clicks reach %1 of 30 tabs in one row").arg(reached.size())));
    const auto tabs = pageTabs(pageTabList(s.widget()));
    QCOMPARE(int(tabs.size()), 30);
    QStringList wrong;
    for (int tab = 1; tab <= 30; ++tab) {
        const bool showing = isShowing(tabs[std::size_t(tab - 1)]->state());
        const bool inView = reached.count(tab) > 0;
        const bool farOut = !inView && !reached.count(tab - 1) && !reached.count(tab + 1);
        if ((inView && !showing) || (farOut && showing))
            wrong << QStringLiteral("tab %1 %2")
                         .arg(tab)
                         .arg(QLatin1String(showing ? "showing, out of view"
                                                    : "not showing, in view"));
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

// The press action of a page tab selects it.
void TabStripContract::accessiblePressAction() {
    HostedStrip s;
    s.addTesterTabs();
    const auto tabs = pageTabs(pageTabList(s.widget()));
    QCOMPARE(int(tabs.size()), 6);
    QAccessibleActionInterface* actions = tabs[2]->actionInterface();
    QVERIFY2(actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction()),
             "the third page tab has no press action");
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(s.selected(), 3);
    QCOMPARE(tabsWhere(pageTabs(pageTabList(s.widget())), isSelected), QStringLiteral("3"));
}

} // namespace conformance
