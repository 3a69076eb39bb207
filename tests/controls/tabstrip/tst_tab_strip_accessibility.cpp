// The strip as assistive technology sees it: a page tab list of page tabs with their
// names, states and rectangles, and a press action that clicks through BeforeClick.
#include "tab_strip_fixture.h"

#include "controls/tabstrip/tab_strip_widget.h"
#include "hosting/tab_strip_contract.h"

#include <QAccessible>
#include <QtTest>

using namespace controls;
namespace M = hosting::TabStripMember;

namespace {

// Where a page tab lies on screen: the part of its tab in view, in global pixels, and
// nowhere while it is out of view.
QRect onScreen(const TabStripWidget& strip, int tab) {
    const QRect local = strip.tabLayout().visibleTabRect(tab);
    return local.isEmpty() ? QRect() : QRect(strip.mapToGlobal(local.topLeft()), local.size());
}

} // namespace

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
    void pageTabsFollowEdits_data();
    void pageTabsFollowEdits();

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
        QCOMPARE(tab->rect(), onScreen(f->strip(), i));
        if (!tab->rect().isEmpty())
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
        const bool inView = !layout.visibleTabRect(i).isEmpty();
        QAccessibleInterface* tab = strip->child(i);
        QCOMPARE(tab->rect(), onScreen(f->strip(), i));
        QCOMPARE(bool(tab->state().invisible), !inView);
        shown += inView ? 1 : 0;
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

void tst_TabStripAccessibility::pageTabsFollowEdits_data() {
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("editsPerLook");
    QTest::addColumn<int>("looks");
    QTest::addColumn<int>("clearOneIn"); // 0: never
    QTest::addColumn<int>("untouched");  // leading tabs that no edit reaches
    // clang-format off
    QTest::newRow("a look after every edit")          << 1u << 1    << 80 << 0  << 0;
    QTest::newRow("a few edits between looks")        << 2u << 7    << 30 << 0  << 0;
    QTest::newRow("more edits than the strip keeps")  << 3u << 2600 << 3  << 0  << 10;
    QTest::newRow("cleared now and then")             << 4u << 5    << 40 << 60 << 0;
    // clang-format on
}

// Random inserts and removes anywhere, checked against a plain list of the captions:
// every page tab held from the last look names its own tab at its new index, or turns
// invalid once that tab is gone, and a new walk names every tab in order.
void tst_TabStripAccessibility::pageTabsFollowEdits() {
    QFETCH(quint32, seed);
    QFETCH(int, editsPerLook);
    QFETCH(int, looks);
    QFETCH(int, clearOneIn);
    QFETCH(int, untouched);
    QRandomGenerator random(seed);
    f->component->call(M::ClearTabs, {});
    QStringList captions;
    int made = 0;
    const auto add = [&](int before) {
        const QString caption = QStringLiteral("t%1").arg(++made);
        const int count = int(captions.size());
        const hosting::Variant place = before == count
                                           ? hosting::Variant::i2(-1)
                                           : hosting::Variant::text(QString::number(before + 1));
        f->component->call(M::AddTab, {hosting::Variant::text(caption), hosting::Variant::i4(0),
                                       place, hosting::Variant::text(caption)});
        captions.insert(before, caption);
    };
    for (int i = 0; i < untouched; ++i)
        add(i);
    struct Held {
        QAccessibleInterface* tab;
        QString caption;
    };
    std::vector<Held> held;
    for (int look = 0; look < looks; ++look) {
        for (int edit = 0; edit < editsPerLook; ++edit) {
            const int count = int(captions.size()) - untouched;
            if (clearOneIn > 0 && random.bounded(clearOneIn) == 0) {
                f->component->call(M::ClearTabs, {});
                captions.clear();
            } else if (count < 4 || (count < 60 && random.bounded(2) == 0)) {
                add(untouched + int(random.bounded(count + 1)));
            } else {
                const int gone = untouched + int(random.bounded(count));
                f->component->call(M::RemoveTab,
                                   {hosting::Variant::text(QString::number(gone + 1))});
                captions.removeAt(gone);
            }
        }
        // Before any walk: the list renews itself on its next child, and deletes then the
        // page tabs of removed tabs.
        for (const Held& h : held) {
            const int index = int(captions.indexOf(h.caption));
            QCOMPARE(h.tab->isValid(), index >= 0);
            QCOMPARE(list()->indexOfChild(h.tab), index);
            QCOMPARE(h.tab->text(QAccessible::Name), index >= 0 ? h.caption : QString());
        }
        QCOMPARE(list()->childCount(), int(captions.size()));
        std::vector<Held> walked;
        for (int i = 0; i < int(captions.size()); ++i) {
            QAccessibleInterface* tab = list()->child(i);
            QVERIFY(tab && tab->isValid());
            QCOMPARE(tab->text(QAccessible::Name), captions[i]);
            QCOMPARE(list()->indexOfChild(tab), i);
            walked.push_back({tab, captions[i]});
        }
        for (const Held& h : held)
            if (const int index = int(captions.indexOf(h.caption)); index >= 0)
                QCOMPARE(walked[std::size_t(index)].tab, h.tab);
        held = std::move(walked);
    }
}

QTEST_MAIN(tst_TabStripAccessibility)
#include "tst_tab_strip_accessibility.moc"
