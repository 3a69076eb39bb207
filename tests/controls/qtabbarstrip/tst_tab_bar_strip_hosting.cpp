// The strip on Qt's tab bar as a control among others in its host: one stop of the Tab
// key, a client area that never turns negative, and the stored hot tracking shown from
// the start.
#include "tab_bar_strip_fixture.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest>

using testing::storedSettings;
using testing::Strip;
namespace Member = hosting::TabStripMember;

namespace {

QString focusName() {
    const QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return QStringLiteral("nothing");
    return focus->objectName().isEmpty() ? QString::fromLatin1(focus->metaObject()->className())
                                         : focus->objectName();
}

bool insideStrip(const Strip& s) {
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == s.component->widget() || s.component->widget()->isAncestorOf(focus));
}

} // namespace

class tst_TabBarStripHosting : public QObject {
    Q_OBJECT
private slots:
    void oneTabStop_data();
    void oneTabStop();
    void clientNeverNegative_data();
    void clientNeverNegative();
    void hotTrackFromTheStart_data();
    void hotTrackFromTheStart();
};

// A button before the strip and one after it: the key that brings the focus in takes
// it on to the other button at the next press.
void tst_TabBarStripHosting::oneTabStop_data() {
    QTest::addColumn<int>("tabs");
    QTest::addColumn<bool>("backward");
    // clang-format off
    QTest::newRow("Tab, six tabs")                  << 6  << false;
    QTest::newRow("Shift+Tab, six tabs")            << 6  << true;
    QTest::newRow("Tab, a row that scrolls")        << 30 << false;
    QTest::newRow("Shift+Tab, a row that scrolls")  << 30 << true;
    QTest::newRow("Tab, no tabs")                   << 0  << false;
    // clang-format on
}

void tst_TabBarStripHosting::oneTabStop() {
    QFETCH(int, tabs);
    QFETCH(bool, backward);
    Strip s;
    s.addTabs(tabs);
    QPushButton lead(QStringLiteral("lead"), &s.host);
    lead.setObjectName(QStringLiteral("lead"));
    QPushButton trail(QStringLiteral("trail"), &s.host);
    trail.setObjectName(QStringLiteral("trail"));
    lead.setGeometry(0, s.host.height() - 24, 60, 24);
    trail.setGeometry(70, s.host.height() - 24, 60, 24);
    QWidget::setTabOrder(&lead, s.component->widget());
    QWidget::setTabOrder(s.component->widget(), &trail);
    lead.show();
    trail.show();
    s.host.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&s.host));
    QPushButton& from = backward ? trail : lead;
    QPushButton& to = backward ? lead : trail;
    from.setFocus(Qt::OtherFocusReason);
    const auto press = [&] {
        QTest::keyClick(QApplication::focusWidget(), backward ? Qt::Key_Backtab : Qt::Key_Tab,
                        backward ? Qt::ShiftModifier : Qt::NoModifier);
    };
    press();
    QVERIFY2(insideStrip(s), qPrintable(QStringLiteral("the key went to ") + focusName()));
    QStringList stops;
    while (insideStrip(s) && stops.size() < 5) {
        stops << focusName();
        press();
    }
    QVERIFY2(stops.size() == 1, qPrintable(stops.join(QStringLiteral(", "))));
    QCOMPARE(focusName(), to.objectName());
}

// The strip sized down to nothing or less than its frame: the client area is empty,
// never negative, and stays inside the strip.
void tst_TabBarStripHosting::clientNeverNegative_data() {
    QTest::addColumn<int>("align");
    QTest::addColumn<QSize>("size");
    // clang-format off
    QTest::newRow("top, no width")           << 0 << QSize(0, 200);
    QTest::newRow("top, 1 x 1")              << 0 << QSize(1, 1);
    QTest::newRow("top, narrower than the frame") << 0 << QSize(3, 200);
    QTest::newRow("top, lower than the tabs") << 0 << QSize(300, 10);
    QTest::newRow("left, no height")         << 1 << QSize(300, 0);
    QTest::newRow("left, no width")          << 1 << QSize(0, 200);
    QTest::newRow("bottom, nothing")         << 2 << QSize(0, 0);
    QTest::newRow("right, 2 x 2")            << 3 << QSize(2, 2);
    QTest::newRow("top, a negative width")   << 0 << QSize(-90, 200);
    QTest::newRow("left, a negative height") << 1 << QSize(300, -40);
    // clang-format on
}

void tst_TabBarStripHosting::clientNeverNegative() {
    QFETCH(int, align);
    QFETCH(QSize, size);
    Strip s;
    s.addTabs(6);
    s.component->put(Member::Align, hosting::Variant::i4(align));
    s.component->call(Member::Rebuild);
    s.component->widget()->setGeometry(QRect(QPoint(20, 30), size));
    const auto read = [&](hosting::DispId id) { return s.component->get(id).toInt32(); };
    const int left = read(Member::ClientLeft), top = read(Member::ClientTop);
    const int width = read(Member::ClientWidth), height = read(Member::ClientHeight);
    const QString client =
        QStringLiteral("client %1, %2, %3 x %4 twips in a strip of %5 x %6 px at 20, 30")
            .arg(left)
            .arg(top)
            .arg(width)
            .arg(height)
            .arg(size.width())
            .arg(size.height());
    QVERIFY2(width >= 0 && height >= 0, qPrintable(client));
    // 15 twips a pixel; Qt gives a widget no negative size.
    const QRect strip(20 * 15, 30 * 15, std::max(size.width(), 0) * 15,
                      std::max(size.height(), 0) * 15);
    QVERIFY2(left >= strip.left() && top >= strip.top() &&
                 left + width <= strip.left() + strip.width() &&
                 top + height <= strip.top() + strip.height(),
             qPrintable(client));
}

// Created with the stored hot tracking and never rebuilt: a tab under the mouse looks
// other than the same tab with the mouse away exactly when hot tracking is on.
void tst_TabBarStripHosting::hotTrackFromTheStart_data() {
    QTest::addColumn<bool>("hotTrack");
    QTest::newRow("stored on") << true;
    QTest::newRow("stored off") << false;
}

void tst_TabBarStripHosting::hotTrackFromTheStart() {
    QFETCH(bool, hotTrack);
    Strip s(storedSettings(hotTrack));
    s.addTabs(3);
    QCOMPARE(s.component->get(Member::HotTrack).toBool(), hotTrack);
    QTabBar& bar = s.bar();
    const QPoint away(s.host.width() - 2, s.host.height() - 2);
    QTest::mouseMove(&s.host, away);
    QCoreApplication::processEvents();
    const QImage without = s.component->widget()->grab().toImage();
    QTest::mouseMove(&bar, bar.tabRect(1).center());
    QCoreApplication::processEvents();
    const QImage with = s.component->widget()->grab().toImage();
    QCOMPARE(with != without, hotTrack);
}

QTEST_MAIN(tst_TabBarStripHosting)
#include "tst_tab_bar_strip_hosting.moc"
