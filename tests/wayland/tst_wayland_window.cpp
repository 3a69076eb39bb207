// The tester as a native Wayland client: the window opens on the compositor with its
// six tabs, and a click on a tab logs its lines. Run by under_weston.sh.
#include "tests/window/real_window.h"

#include <QGuiApplication>
#include <QtTest>

using testing::RealWindow;

class tst_WaylandWindow : public QObject {
    Q_OBJECT
private slots:
    void opensWithSixTabs();
    void clickLogsItsLines_data();
    void clickLogsItsLines();
};

namespace {

// Shown and mapped by the compositor; Wayland gives activation to whom it likes, and a
// compositor without a seat gives it to no one, so this waits for no more.
void showExposed(RealWindow& w) {
    w.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.window->form().window()));
}

// The lines of a click alone: focus lines come only with the keyboard, which a
// compositor without a seat never hands out.
QStringList withoutFocusLines(QStringList lines) {
    lines.removeAll(QStringLiteral("GotFocus"));
    lines.removeAll(QStringLiteral("LostFocus"));
    return lines;
}

} // namespace

void tst_WaylandWindow::opensWithSixTabs() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    RealWindow w;
    showExposed(w);
    QWidget* top = w.window->form().window();
    QVERIFY(top->windowHandle()->isExposed());
    QCOMPARE(top->windowTitle(), QStringLiteral("Zephrane TabStrip Control Tester"));
    QCOMPARE(w.keys(),
             QStringList({"EDITOR", "FORMAT", "GENERAL", "DOCKING", "ENVIRONMENT", "ADVANCED"}));
    // The first tabs show where assistive technology finds them, inside the strip; the
    // last may lie beyond the scroll arrows at the designed width.
    for (const char* caption : {"Editor", "Editor Format", "General"})
        QVERIFY2(w.strip()->rect().contains(w.tabCentre(QString::fromLatin1(caption))), caption);
}

void tst_WaylandWindow::clickLogsItsLines_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("commandsShown");
    // clang-format off
    QTest::newRow("Editor Format") << "Editor Format" << QStringList{
        "Tab_BeforeClick:2  (Text: 'Editor Format', Image: 1, Key: FORMAT, ItemData: 2000)",
        "Tab_Click:2  (Text: 'Editor Format', Image: 1, Key: FORMAT, ItemData: 2000)"} << true;
    QTest::newRow("General") << "General" << QStringList{
        "Tab_BeforeClick:3  (Text: 'General', Image: 2, Key: GENERAL, ItemData: 3000)",
        "Tab_Click:3  (Text: 'General', Image: 2, Key: GENERAL, ItemData: 3000)"} << true;
    QTest::newRow("Editor") << "Editor" << QStringList{
        "Tab_BeforeClick:1  (Text: 'Editor', Image: 0, Key: EDITOR, ItemData: 1000)",
        "Tab_Click:1  (Text: 'Editor', Image: 0, Key: EDITOR, ItemData: 1000)"} << false;
    // clang-format on
}

void tst_WaylandWindow::clickLogsItsLines() {
    QFETCH(QString, caption);
    QFETCH(QStringList, lines);
    QFETCH(bool, commandsShown);
    RealWindow w;
    showExposed(w);
    w.clickTab(caption);
    QCOMPARE(withoutFocusLines(w.log()), lines);
    QCOMPARE(w.control<rt::Panel>("picTestCtrl").widget()->isVisible(), commandsShown);
    QCOMPARE(w.control<rt::Panel>("picTab").widget()->isVisible(), !commandsShown);
}

QTEST_MAIN(tst_WaylandWindow)
#include "tst_wayland_window.moc"
