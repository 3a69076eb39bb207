// The style boxes that uncheck themselves after Rebuild, because the strip declined
// what they asked for, say so in their tooltips; the event log gets no line for it.
#include "real_window.h"
#include "tests/support/temporary_data_home.h"

#include <QtTest>

#include <array>

namespace {

// The style boxes, in the order of the table's columns.
const std::array<const char*, 5> boxes = {"chkMultiLine", "chkButtons", "chkFlatSeparators",
                                          "chkFlatButtons", "chkHotTrack"};
enum Asked : int { None = 0, Multi = 1, Buttons = 2, FlatSep = 4, FlatBtn = 8, Hot = 16 };

const QString declined = QStringLiteral("The strip declined this style at Rebuild.");
const QString needsButtons =
    QStringLiteral("The strip declined Buttons at Rebuild, and this style needs it.");

} // namespace

class tst_DeclinedStyles : public QObject {
    Q_OBJECT
private slots:
    void tooltips_data();
    void tooltips();
};

void tst_DeclinedStyles::tooltips_data() {
    QTest::addColumn<bool>("qtTabBar");    // the QTabBar strip in our strip's place
    QTest::addColumn<int>("first");        // the boxes checked at the first Rebuild
    QTest::addColumn<int>("second");       // at a second Rebuild; -1: none
    QTest::addColumn<QStringList>("tips"); // each box's tooltip at the end
    const QString n;
    // clang-format off
    QTest::newRow("ours takes all")            << false << (Multi | Buttons | FlatSep | FlatBtn | Hot) << -1 << QStringList{n, n, n, n, n};
    QTest::newRow("ours, nothing asked")       << false << int(None)          << -1           << QStringList{n, n, n, n, n};
    QTest::newRow("qtabbar declines multi")    << true  << int(Multi)         << -1           << QStringList{declined, n, n, n, n};
    QTest::newRow("qtabbar declines buttons")  << true  << int(Buttons)       << -1           << QStringList{n, declined, n, n, n};
    QTest::newRow("qtabbar, flat needs buttons") << true << (Buttons | FlatSep | FlatBtn) << -1 << QStringList{n, declined, needsButtons, needsButtons, n};
    QTest::newRow("qtabbar takes hot track")   << true  << (Multi | Hot)      << -1           << QStringList{declined, n, n, n, n};
    QTest::newRow("qtabbar, nothing asked")    << true  << int(None)          << -1           << QStringList{n, n, n, n, n};
    QTest::newRow("cleared when not asked")    << true  << (Multi | Buttons)  << int(Hot)     << QStringList{n, n, n, n, n};
    QTest::newRow("kept while asked again")    << true  << (Multi | Buttons)  << int(Multi)   << QStringList{declined, n, n, n, n};
    // clang-format on
}

void tst_DeclinedStyles::tooltips() {
    QFETCH(bool, qtTabBar);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QStringList, tips);

    testing::TemporaryDataHome home;
    QVERIFY(home.isValid());
    if (qtTabBar)
        rt::ComponentRegistrations::platform().registerModule(
            QStringLiteral("zphTabStrip.TabControl"), QStringLiteral(TESTER_QTABBAR_MODULE));
    testing::RealWindow w;
    w.show();

    const auto rebuild = [&](int asked) {
        // Buttons first: its click enables the flat boxes.
        const std::array<int, 5> order = {1, 0, 2, 3, 4};
        for (int i : order)
            w.control<rt::CheckBox>(boxes[i]).setValue((asked & (1 << i)) ? 1 : 0);
        w.control<rt::CommandButton>("cmdRebuild").click();
    };
    const QStringList logBefore = w.log();
    rebuild(first);
    if (second >= 0)
        rebuild(second);

    QStringList got;
    for (const char* box : boxes)
        got << w.control<rt::CheckBox>(box).toolTip();
    QCOMPARE(got, tips);
    for (std::size_t i = 0; i < boxes.size(); ++i)
        QCOMPARE(w.control<rt::CheckBox>(boxes[i]).widget()->toolTip(), tips[int(i)]);
    // A declined style is no event of the strip's.
    QCOMPARE(w.log(), logBefore);
}

QTEST_MAIN(tst_DeclinedStyles)
#include "tst_declined_styles.moc"
