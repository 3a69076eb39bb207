// The strip on Qt's tab bar as assistive technology sees it: one page tab list whose
// page tabs are the strip's tabs, named by caption, selected, focused and showing as
// the strip is.
#include "tab_bar_strip_fixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPushButton>
#include <QtTest>

#include <set>

using testing::Strip;
namespace Member = hosting::TabStripMember;

namespace {

QAccessibleInterface* pageTabList(Strip& s) {
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(&s.bar());
    return bar && bar->role() == QAccessible::PageTabList ? bar : nullptr;
}

std::vector<QAccessibleInterface*> pageTabs(Strip& s) {
    std::vector<QAccessibleInterface*> tabs;
    QAccessibleInterface* list = pageTabList(s);
    for (int i = 0; list && i < list->childCount(); ++i)
        if (QAccessibleInterface* child = list->child(i);
            child && child->role() == QAccessible::PageTab)
            tabs.push_back(child);
    return tabs;
}

// The 1-based tabs whose state holds, "2 3", so that a mismatch shows them all.
QString tabsWhere(Strip& s, bool (*holds)(const QAccessible::State&)) {
    QStringList where;
    const auto tabs = pageTabs(s);
    for (std::size_t i = 0; i < tabs.size(); ++i)
        if (holds(tabs[i]->state()))
            where << QString::number(i + 1);
    return where.join(QLatin1Char(' '));
}

bool selected(const QAccessible::State& state) {
    return state.selected;
}
bool focused(const QAccessible::State& state) {
    return state.focused;
}
bool showing(const QAccessible::State& state) {
    return !state.invisible && !state.offscreen;
}

// The tabs a left click reaches along the middle of the bar, pixel by pixel, found
// through the strip's own BeforeClick, cancelled so that nothing changes: "1 2 3".
QString tabsClicksReach(Strip& s) {
    std::set<int> reached;
    s.sink.cancel = true;
    QTabBar& bar = s.bar();
    const bool vertical = bar.height() > bar.width();
    const int length = vertical ? bar.height() : bar.width();
    for (int along = 0; along < length; ++along) {
        const QPoint point =
            vertical ? QPoint(bar.width() / 2, along) : QPoint(along, bar.height() / 2);
        if (QWidget* child = bar.childAt(point); child && child->inherits("QAbstractButton"))
            continue;
        s.sink.lines.clear();
        QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, point);
        for (const QString& line : s.sink.lines)
            if (line.startsWith(QLatin1String("BeforeClick ")))
                reached.insert(line.mid(12).toInt());
    }
    s.sink.cancel = false;
    s.sink.lines.clear();
    QStringList shown;
    for (int tab : reached)
        shown << QString::number(tab);
    return shown.join(QLatin1Char(' '));
}

QPoint centreOf(Strip& s, int tab) {
    return s.bar().tabRect(tab - 1).center();
}

} // namespace

class tst_TabBarStripAccessibility : public QObject {
    Q_OBJECT
private slots:
    void states_data();
    void states();
    void showingOnlyInView_data();
    void showingOnlyInView();
    void namesFollowTheTabs();
    void pressActionClicks_data();
    void pressActionClicks();
};

// Six tabs; the row clicks tab `click` (0 for none), then puts the focus where it says.
void tst_TabBarStripAccessibility::states_data() {
    QTest::addColumn<int>("click");
    QTest::addColumn<QString>("focus"); // "strip", "button" or "none"
    QTest::addColumn<QString>("selectedTabs");
    QTest::addColumn<QString>("focusedTabs");
    // clang-format off
    QTest::newRow("created, the focus elsewhere")       << 0 << "button" << "1" << "";
    QTest::newRow("created, nothing focused")           << 0 << "none"   << "1" << "";
    QTest::newRow("tab 3 clicked, the strip focused")   << 3 << "strip"  << "3" << "3";
    QTest::newRow("tab 3 clicked, the focus left")      << 3 << "button" << "3" << "";
    QTest::newRow("tab 6 clicked, the strip focused")   << 6 << "strip"  << "6" << "6";
    // clang-format on
}

void tst_TabBarStripAccessibility::states() {
    QFETCH(int, click);
    QFETCH(QString, focus);
    QFETCH(QString, selectedTabs);
    QFETCH(QString, focusedTabs);
    Strip s;
    s.addTabs(6);
    QPushButton elsewhere(QStringLiteral("elsewhere"), &s.host);
    elsewhere.setGeometry(0, s.host.height() - 24, 80, 24);
    elsewhere.show();
    s.host.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&s.host));
    if (click > 0)
        QTest::mouseClick(&s.bar(), Qt::LeftButton, Qt::NoModifier, centreOf(s, click));
    if (focus == QLatin1String("button"))
        elsewhere.setFocus(Qt::OtherFocusReason);
    else if (focus == QLatin1String("strip"))
        s.component->widget()->setFocus(Qt::TabFocusReason);
    else
        QApplication::focusWidget() ? QApplication::focusWidget()->clearFocus() : void();
    QCOMPARE(s.selected(), click > 0 ? click : 1);
    QCOMPARE(tabsWhere(s, selected), selectedTabs);
    QCOMPARE(tabsWhere(s, focused), focusedTabs);
    // The list itself says where the focus is.
    QAccessibleInterface* focusChild = pageTabList(s)->focusChild();
    QCOMPARE(focusChild ? focusChild->text(QAccessible::Name) : QString(),
             focusedTabs.isEmpty() ? QString() : QStringLiteral("Tab ") + focusedTabs);
}

// Thirty tabs in one scrolling row: the page tabs that show are those that clicks reach,
// before and after the row is scrolled to its end.
void tst_TabBarStripAccessibility::showingOnlyInView_data() {
    QTest::addColumn<int>("align");
    QTest::addColumn<bool>("scrolled"); // to the last tab first
    // clang-format off
    QTest::newRow("top")                 << 0 << false;
    QTest::newRow("top, at the end")     << 0 << true;
    QTest::newRow("left")                << 1 << false;
    QTest::newRow("right, at the end")   << 3 << true;
    // clang-format on
}

void tst_TabBarStripAccessibility::showingOnlyInView() {
    QFETCH(int, align);
    QFETCH(bool, scrolled);
    Strip s;
    s.addTabs(30);
    s.component->put(Member::Align, hosting::Variant::i4(align));
    s.component->call(Member::Rebuild);
    if (scrolled) {
        s.bar().setCurrentIndex(29);
        QCoreApplication::processEvents();
    }
    const QString reached = tabsClicksReach(s);
    QVERIFY2(!reached.isEmpty() && reached.split(QLatin1Char(' ')).size() < 30,
             qPrintable(QStringLiteral("clicks reach ") + reached));
    QCOMPARE(tabsWhere(s, showing), reached);
}

// Names are the captions as given, access-key marks and all; a removed tab leaves the
// list, and an interface held on it turns invalid rather than naming its neighbour.
void tst_TabBarStripAccessibility::namesFollowTheTabs() {
    Strip s;
    s.addTab(QStringLiteral("Save & Close"), 0, QStringLiteral("A"));
    s.addTab(QStringLiteral("b"), 0, QStringLiteral("B"));
    s.addTab(QStringLiteral("c"), 0, QStringLiteral("C"));
    QAccessibleInterface* second = pageTabs(s)[1];
    QCOMPARE(second->text(QAccessible::Name), QStringLiteral("b"));
    QStringList names;
    for (QAccessibleInterface* tab : pageTabs(s))
        names << tab->text(QAccessible::Name);
    QCOMPARE(names, (QStringList{"Save & Close", "b", "c"}));
    s.component->call(Member::RemoveTab, {hosting::Variant::text(QStringLiteral("B"))});
    // Asked before the list is walked again, which lets go of the removed tab's interface.
    QVERIFY(!second->isValid());
    QCOMPARE(second->text(QAccessible::Name), QString());
    names.clear();
    for (QAccessibleInterface* tab : pageTabs(s))
        names << tab->text(QAccessible::Name);
    QCOMPARE(names, (QStringList{"Save & Close", "c"}));
    QCOMPARE(pageTabList(s)->indexOfChild(pageTabs(s)[1]), 1);
}

// The press action goes the way of a click: BeforeClick may cancel it.
void tst_TabBarStripAccessibility::pressActionClicks_data() {
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("selectedAfter");
    QTest::newRow("taken") << false << QStringList{"BeforeClick 3", "TabClick 3"} << 3;
    QTest::newRow("cancelled") << true << QStringList{"BeforeClick 3"} << 1;
}

void tst_TabBarStripAccessibility::pressActionClicks() {
    QFETCH(bool, cancel);
    QFETCH(QStringList, lines);
    QFETCH(int, selectedAfter);
    Strip s;
    s.addTabs(4);
    s.sink.cancel = cancel;
    QAccessibleActionInterface* actions = pageTabs(s)[2]->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(s.sink.lines, lines);
    QCOMPARE(s.selected(), selectedAfter);
    QCOMPARE(tabsWhere(s, selected), QString::number(selectedAfter));
}

QTEST_MAIN(tst_TabBarStripAccessibility)
#include "tst_tab_bar_strip_accessibility.moc"
