// The two sides of the contract keep their own copies of the strip's dispatch ids and
// event ids: the tester's (components/) and the component's (controls/). They must
// agree entry by entry.
#include "components/tab_strip.h"
#include "controls/tabstrip/tab_strip_dispids.h"

#include <QTest>

// Each test pairs a _data function that lists both sides' ids with a check that runs once per row,
// so one disagreement does not hide the others.
class tst_ContractIds : public QObject {
    Q_OBJECT
private slots:
    void membersAgree_data();
    void membersAgree();
    void eventsAgree_data();
    void eventsAgree();
};

void tst_ContractIds::membersAgree_data() {
    QTest::addColumn<int>("testerId");
    QTest::addColumn<int>("componentId");
    QTest::addColumn<QString>("componentName");
    // Compared first because the loop indexes both arrays with one counter. On a mismatch the
    // function returns here and adds no rows.
    QCOMPARE(std::size(components::TabStripMembers), std::size(controls::TabStripMembers));
    for (std::size_t i = 0; i < std::size(components::TabStripMembers); ++i) {
        const auto& tester = components::TabStripMembers[i];
        const auto& component = controls::TabStripMembers[i];
        QTest::newRow(tester.name)
            << int(tester.id) << int(component.id) << QString::fromLatin1(component.name);
    }
}

void tst_ContractIds::membersAgree() {
    QFETCH(int, testerId);
    QFETCH(int, componentId);
    QFETCH(QString, componentName);
    // The row's tag is the tester's name for the member, so this compares names, and with them the
    // order of the two tables.
    QCOMPARE(QString::fromLatin1(QTest::currentDataTag()), componentName);
    QCOMPARE(componentId, testerId);
}

// The events are listed by hand, so a new event is checked only once it has a row here.
void tst_ContractIds::eventsAgree_data() {
    QTest::addColumn<int>("testerId");
    QTest::addColumn<int>("componentId");
    namespace T = components::TabStripEvent;
    namespace C = controls::TabStripEvent;
    QTest::newRow("BeforeClick") << int(T::BeforeClick) << int(C::BeforeClick);
    QTest::newRow("TabClick") << int(T::TabClick) << int(C::TabClick);
    QTest::newRow("TabRightClick") << int(T::TabRightClick) << int(C::TabRightClick);
}

void tst_ContractIds::eventsAgree() {
    QFETCH(int, testerId);
    QFETCH(int, componentId);
    QCOMPARE(componentId, testerId);
}

// Only constants are compared, so no GUI application is needed.
QTEST_GUILESS_MAIN(tst_ContractIds)
#include "tst_contract_ids.moc"
