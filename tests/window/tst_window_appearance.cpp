// How the window's containers draw: the frame's border runs clear of every control
// placed in it, and a panel with the focus looks as it does without.
#include "runtime/frame_widget.h"
#include "tests/window/real_window.h"
#include "tests/window/strip_under_test.h"

#include <QApplication>
#include <QtTest>

using testing::RealWindow;

class tst_WindowAppearance : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void frameHoldsItsControls();
    void panelShowsNoFocus();
};

// The caption stood above the border and pushed its line down through the top of
// "&Multi Line" and across "&Rebuild it...".
void tst_WindowAppearance::initTestCase() {
    testing::installStripUnderTest();
}

void tst_WindowAppearance::frameHoldsItsControls() {
    RealWindow w;
    w.show();
    w.clickTab("Editor Format");
    auto* frame = dynamic_cast<rt::FrameWidget*>(w.control<rt::Frame>("fraStyle").widget());
    QVERIFY(frame);
    const QRect border = frame->borderRect();
    const int line = rt::FrameWidget::BorderWidth;
    const QRect inside = border.adjusted(line, line, -line, -line);
    int children = 0;
    for (QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        ++children;
        QVERIFY2(inside.contains(child->geometry()),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 crosses the border %6,%7 %8x%9")
                                .arg(child->objectName())
                                .arg(child->x())
                                .arg(child->y())
                                .arg(child->width())
                                .arg(child->height())
                                .arg(border.x())
                                .arg(border.y())
                                .arg(border.width())
                                .arg(border.height())));
    }
    QCOMPARE(children, 8);

    // The line is drawn where the frame says: its top row, right of the caption, is not
    // the window's colour, and the row above it is.
    const QImage image = frame->grab().toImage();
    const QRgb ground = frame->palette().window().color().rgb();
    const int x = border.right() - 4;
    QVERIFY(image.pixel(x, border.top()) != ground);
    QCOMPARE(image.pixel(x, border.top() - 1), ground);
}

// Clicking an empty spot of the command panel tinted the whole panel and the frame in
// it with the style's focus colour.
void tst_WindowAppearance::panelShowsNoFocus() {
    RealWindow w;
    w.show();
    w.clickTab("Editor Format");
    QWidget* panel = w.control<rt::Panel>("picTestCtrl").widget();
    QVERIFY(panel->isVisible());
    // From the strip, the next stop is the command panel; and back again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), panel);
    const QImage focused = panel->grab().toImage();
    QTest::keyClick(panel, Qt::Key_Backtab);
    QVERIFY(!panel->hasFocus());
    QVERIFY(!panel->isAncestorOf(QApplication::focusWidget()));
    const QImage unfocused = panel->grab().toImage();
    QCOMPARE(focused, unfocused);
}

QTEST_MAIN(tst_WindowAppearance)
#include "tst_window_appearance.moc"
