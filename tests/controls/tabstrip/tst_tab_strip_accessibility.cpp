// The strip as assistive technology sees it: a page tab list of page tabs with their
// names, states and rectangles, and a press action that clicks through BeforeClick.
#include "tab_strip_fixture.h"

#include "controls/tabstrip/tab_strip_widget.h"
#include "hosting/tab_strip_contract.h"

#include <QAccessible>
#include <QtTest>

using namespace controls;
namespace M = hosting::TabStripMember;

class tst_TabStripAccessibility : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void tree();
    void states();
    void placesFollowTheScrolledRow();
    void pressAction_data();
    void pressAction();
    void removedTabsTurnInvalid();
    void indexesFollowAnInsert();

private:
    QAccessibleInterface* list() const {
        return QAccessible::queryAccessibleInterface(&f->strip());
    }
    std::unique_ptr<TabStripFixture> f;
};

void tst_TabStripAccessibility::init() {
    f = std::make_unique<TabStripFixture>();
    f->attachImages();
    f->addTesterTabs();
    f->window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f->window));
}

void tst_TabStripAccessibility::cleanup() {
    f.reset();
}

void tst_TabStripAccessibility::tree() {
    QAccessibleInterface* strip = list();
    QVERIFY(strip);
    QCOMPARE(strip->role(), QAccessible::PageTabList);
    QCOMPARE(strip->childCount(), 6);
    const QStringList captions = {"Editor",  "Editor Format", "General",
                                  "Docking", "Environment",   "Advanced"};
    for (int i = 0; i < 6; ++i) {
        QAccessibleInterface* tab = strip->child(i);
        QVERIFY(tab && tab->isValid());
        QCOMPARE(tab->role(), QAccessible::PageTab);
        QCOMPARE(tab->text(QAccessible::Name), captions[i]);
        QCOMPARE(tab->parent(), strip);
        QCOMPARE(strip->indexOfChild(tab), i);
        QCOMPARE(strip->child(i), tab);
        const QRect local = f->strip().tabLayout().visibleTabRect(i);
        QCOMPARE(tab->rect(), QRect(f->strip().mapToGlobal(local.topLeft()), local.size()));
        if (!local.isEmpty())
            QCOMPARE(strip->childAt(tab->rect().center().x(), tab->rect().center().y()), tab);
    }
}

void tst_TabStripAccessibility::states() {
    f->strip().clickTab(1);
    QAccessibleInterface* strip = list();
    f->strip().clearFocus();
    QVERIFY(!strip->child(1)->state().focused);
    QCOMPARE(strip->focusChild(), nullptr);
    f->strip().setFocus();
    QVERIFY(f->strip().hasFocus());
    for (int i = 0; i < 6; ++i) {
        const QAccessible::State state = strip->child(i)->state();
        QCOMPARE(bool(state.selected), i == 1);
        QCOMPARE(bool(state.focused), i == 1);
        QVERIFY(state.selectable && state.focusable);
        // The last tabs lie beyond the stored width until scrolled to.
        QCOMPARE(bool(state.invisible), f->strip().tabLayout().visibleTabRect(i).isEmpty());
    }
    QCOMPARE(strip->focusChild(), strip->child(1));
}

// Scrolled to its last tab, the row shows neither end: the tabs before the first in view
// and those after the last in view are both out of view, and the rest show where drawn.
void tst_TabStripAccessibility::placesFollowTheScrolledRow() {
    f->addTabs(20);
    f->strip().clickTab(12);
    const TabLayout& layout = f->strip().tabLayout();
    QVERIFY2(layout.scrolls() && layout.firstVisible() > 1,
             qPrintable(QStringLiteral("first in view: %1").arg(layout.firstVisible())));
    QAccessibleInterface* strip = list();
    int shown = 0;
    for (int i = 0; i < strip->childCount(); ++i) {
        const QRect local = layout.visibleTabRect(i);
        QAccessibleInterface* tab = strip->child(i);
        QCOMPARE(tab->rect(), QRect(f->strip().mapToGlobal(local.topLeft()), local.size()));
        QCOMPARE(bool(tab->state().invisible), local.isEmpty());
        shown += local.isEmpty() ? 0 : 1;
    }
    QVERIFY(shown > 0 && layout.firstVisible() + shown < strip->childCount());
}

void tst_TabStripAccessibility::pressAction_data() {
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("selected");
    QTest::newRow("press clicks") << false << QStringList({"BeforeClick 4", "TabClick 4"}) << 4;
    QTest::newRow("a cancelled press changes nothing")
        << true << QStringList({"BeforeClick 4"}) << 1;
}

void tst_TabStripAccessibility::pressAction() {
    QFETCH(bool, cancel);
    QFETCH(QStringList, events);
    QFETCH(int, selected);
    f->sink.answer = [&](hosting::DispId event, std::span<const hosting::Variant> args) {
        if (event == hosting::TabStripEvent::BeforeClick && cancel)
            const_cast<hosting::Variant&>(args[1]).assign(hosting::Variant::boolean(true));
    };
    QAccessibleActionInterface* action = list()->child(3)->actionInterface();
    QVERIFY(action);
    QCOMPARE(action->actionNames(), QStringList({QAccessibleActionInterface::pressAction()}));
    action->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(f->sink.lines, events);
    QCOMPARE(f->component->get(M::SelectedTab).toInt32(), selected);
    QCOMPARE(bool(list()->child(3)->state().selected), !cancel);
}

void tst_TabStripAccessibility::removedTabsTurnInvalid() {
    QAccessibleInterface* general = list()->child(2);
    f->component->call(M::RemoveTab, {hosting::Variant::text(QStringLiteral("GENERAL"))});
    QVERIFY(!general->isValid());
    QCOMPARE(list()->childCount(), 5);
    QCOMPARE(list()->child(2)->text(QAccessible::Name), QStringLiteral("Docking"));
}

void tst_TabStripAccessibility::indexesFollowAnInsert() {
    // The index by tab id is kept between calls; a tab added in front must renew it.
    std::vector<QAccessibleInterface*> tabs;
    for (int i = 0; i < 6; ++i)
        tabs.push_back(list()->child(i));
    f->component->call(M::AddTab,
                       {hosting::Variant::text(QStringLiteral("First")), hosting::Variant::i4(0),
                        hosting::Variant::text(QStringLiteral("1")),
                        hosting::Variant::text(QStringLiteral("FIRST"))});
    QCOMPARE(list()->childCount(), 7);
    for (int i = 0; i < 6; ++i) {
        QVERIFY(tabs[std::size_t(i)]->isValid());
        QCOMPARE(list()->indexOfChild(tabs[std::size_t(i)]), i + 1);
        QCOMPARE(list()->child(i + 1), tabs[std::size_t(i)]);
    }
    QCOMPARE(list()->child(0)->text(QAccessible::Name), QStringLiteral("First"));
}

QTEST_MAIN(tst_TabStripAccessibility)
#include "tst_tab_strip_accessibility.moc"
