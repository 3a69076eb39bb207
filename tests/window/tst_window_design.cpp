// The window as it opens, with the real components: places, captions, fonts, the
// keyboard order, access keys and the first focus.
#include "tests/window/designed_window.h"
#include "tests/window/place.h"
#include "tests/window/real_window.h"
#include "tests/window/strip_under_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QtTest>

using testing::Place;
using testing::placeOf;
using testing::RealWindow;

namespace {

// TESTER_ARTIFACTS names the folder; unset or empty, the pictures go to tester-artifacts under the
// temporary directory. mkpath makes missing parents too and accepts a folder that exists already.
// A folder that cannot be made shows up in screenshot() as a failed save.
QString artifactsDir() {
    QString dir = qEnvironmentVariable("TESTER_ARTIFACTS");
    if (dir.isEmpty())
        dir = QDir::tempPath() + "/tester-artifacts";
    QDir().mkpath(dir);
    return dir;
}

// Climbs from the focused widget to its parents, so a focus anywhere inside the strip reads as
// "tabTest". With no focus at all the answer is "(none)", which makes a comparison fail with
// readable text.
QString focusName(const RealWindow& w) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return "(none)";
    // The strip's own widget may hold inner parts; name them after the control.
    for (QWidget* at = focus; at; at = at->parentWidget())
        if (at == w.strip())
            return "tabTest";
    return focus->objectName();
}

// Records the stop reached after each Tab press, so the starting control appears only if the order
// wraps round to it. Some widget must have the focus before the first press; the callers wait for
// it or set it.
QStringList walkTabOrder(const RealWindow& w, int steps) {
    QStringList visited;
    for (int i = 0; i < steps; ++i) {
        // The focused widget is asked for again at each step, because the previous press has moved
        // the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << focusName(w);
    }
    return visited;
}

// The kind of a built control, from what it is rather than from its description.
rt::ControlKind kindOf(const rt::Control& c) {
    using K = rt::ControlKind;
    // The first cast that succeeds decides. A type derived from another one tested here would have
    // to come before its base, or it would be reported as the base.
    if (dynamic_cast<const rt::Panel*>(&c))
        return K::Panel;
    if (dynamic_cast<const rt::Frame*>(&c))
        return K::Frame;
    if (dynamic_cast<const rt::CommandButton*>(&c))
        return K::CommandButton;
    if (dynamic_cast<const rt::CheckBox*>(&c))
        return K::CheckBox;
    if (dynamic_cast<const rt::DropDownList*>(&c))
        return K::DropDownList;
    if (dynamic_cast<const rt::ListBox*>(&c))
        return K::ListBox;
    if (dynamic_cast<const rt::Label*>(&c))
        return K::Label;
    if (dynamic_cast<const rt::HostedComponent*>(&c))
        return K::Component;
    // A control of none of these types gets a value that stands for no kind, so asDesigned fails
    // on it instead of taking it for something else.
    return static_cast<K>(-1);
}

// Where the controls placed in a container put their widgets.
QWidget* innerOf(const RealWindow& w, const rt::Control* container) {
    // No container means that the control sits directly on the form.
    if (!container)
        return w.window->form().window();
    // A panel has an inner widget for its contents, separate from the widget that stands for the
    // panel itself.
    if (auto* panel = dynamic_cast<const rt::Panel*>(container))
        return panel->inner();
    return container->widget();
}

// Reads the text from the Qt widget itself, so asDesigned can check what is shown as well as what
// the control reports. A widget of another type gives a null string, which compares equal to an
// empty designed caption.
QString captionOf(QWidget* widget) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* group = qobject_cast<QGroupBox*>(widget))
        return group->title();
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    return {};
}

} // namespace

// Each test builds a RealWindow of its own, so clicks and focus changes cannot leak from one to
// the next. A test that never calls show() sees the window as built; after show() it sees the
// state that start-up leaves.
class tst_WindowDesign : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void opensAtItsPlaceAndSize();
    void asDesigned_data();
    void asDesigned();
    void tabOrderAsDesigned();
    void startedState();
    void fonts();
    void firstFocusOnLogPanel();
    void tabOrderWithLogPanel();
    void tabOrderWithCommandPanel();
    void accessKeys();
    void accessibleNames_data();
    void accessibleNames();
    void screenshot();
};

// Qt Test runs this once before the other slots, so the strip is installed before the first
// RealWindow is built.
void tst_WindowDesign::initTestCase() {
    testing::installStripUnderTest();
}

void tst_WindowDesign::opensAtItsPlaceAndSize() {
    RealWindow w;
    w.show();
    QWidget* top = w.window->form().window();
    QCOMPARE(top->windowTitle(), QString("Zephrane TabStrip Control Tester"));
    QCOMPARE(top->size(), QSize(435, 312));
    QCOMPARE(top->geometry().topLeft(), QPoint(206, 145));
    // The form's scale has 15 units to the pixel: 435 * 15 = 6525 and 312 * 15 = 4680.
    QCOMPARE(w.window->form().scaleWidth(), 6525.f);
    QCOMPARE(w.window->form().scaleHeight(), 4680.f);
    QCOMPARE(top->font().family(), QString("Tahoma"));
    QCOMPARE(top->font().pointSizeF(), 8.25);
    QVERIFY(!top->windowIcon().isNull());
    // An icon can be non-null and still have no picture to draw, so a pixmap is asked for as well.
    QVERIFY(!top->windowIcon().pixmap(QSize(16, 16)).isNull());
    QVERIFY(top->windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(!(top->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)));
}

// A row carries only its index into the design table, and asDesigned looks the entry up. The row
// is named after the control, so a failure says which one is wrong.
void tst_WindowDesign::asDesigned_data() {
    QTest::addColumn<int>("row");
    for (int i = 0; i < testing::DesignedControlCount; ++i)
        QTest::newRow(testing::DesignedControls[i].name) << i;
}

// Each control of the built window, before anything has laid it out, against the
// design typed in by hand.
void tst_WindowDesign::asDesigned() {
    QFETCH(int, row);
    const testing::DesignedControl& d = testing::DesignedControls[row];
    RealWindow w;
    const rt::Control& c = w.window->form().control(d.name);
    QCOMPARE(int(kindOf(c)), int(d.kind));
    // A control placed directly on the form has no container; the design table gives the form's
    // name for it.
    QCOMPARE(c.container() ? c.container()->name() : QString("frmTabTest"), QString(d.container));
    // The image list is checked for kind and container only, since everything further down needs a
    // widget.
    if (QString(d.name) == "ilsIcons") {
        QVERIFY(!c.widget()); // no visible area
        return;
    }
    QCOMPARE(placeOf(c), (Place{float(d.left), float(d.top), float(d.width), float(d.height)}));
    QWidget* widget = c.widget();
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget(), innerOf(w, c.container()));
    // Every designed length is a whole number of pixels.
    QCOMPARE(widget->geometry(),
             QRect(int(d.left) / 15, int(d.top) / 15, int(d.width) / 15, int(d.height) / 15));
    QCOMPARE(c.caption(), QString(d.caption));
    QCOMPARE(captionOf(widget), QString(d.caption));
    // This asks the control, not QWidget::isVisible(), which would be false throughout because the
    // window has not been shown.
    QCOMPARE(c.visible(), d.visible);
    QCOMPARE(widget->isEnabled(), d.enabled);
    // Both panels are designed with the default border, which only start-up removes.
    if (const auto* panel = dynamic_cast<const rt::Panel*>(&c))
        QCOMPARE(panel->borderStyle(), 1);
    const QFont font = widget->font();
    QCOMPARE(font.family(), QString(d.font));
    QCOMPARE(font.pointSizeF(), 8.25);
    QCOMPARE(font.weight(), QFont::Normal);
    QVERIFY(!font.italic() && !font.underline() && !font.strikeOut());
}

// The keyboard order of the built window, read from its focus chain, against the
// order of the design; the frame and the label never take the focus.
void tst_WindowDesign::tabOrderAsDesigned() {
    RealWindow w;
    std::vector<std::pair<int, QString>> designed;
    QHash<QWidget*, QString> stops;
    for (const testing::DesignedControl& d : testing::DesignedControls) {
        // A negative tab order marks a control that has no place in the keyboard order.
        if (d.tabOrder < 0)
            continue;
        QWidget* widget = w.window->form().control(d.name).widget();
        QVERIFY(widget);
        // Frames and labels have a number in the design but must not be Tab stops, so they are
        // checked here and left out of the expected list.
        if (d.kind == rt::ControlKind::Frame || d.kind == rt::ControlKind::Label) {
            QVERIFY2(!(widget->focusPolicy() & Qt::TabFocus), d.name);
            continue;
        }
        designed.emplace_back(d.tabOrder, d.name);
        stops.insert(widget, d.name);
    }
    // Pairs compare by their first member, so this puts the names in tab order.
    std::sort(designed.begin(), designed.end());
    QStringList expected;
    for (const auto& stop : designed)
        expected << stop.second;

    // The focus chain is a ring without a beginning. Starting at picTab makes it the first name
    // found, so the comparison also requires picTab to come first in the design.
    QWidget* first = w.control<rt::Panel>("picTab").widget();
    QStringList chain;
    QWidget* at = first;
    do {
        // The ring also passes through widgets that are not designed stops, such as the window
        // itself. The lookup gives an empty name for those, and they are skipped.
        const QString name = stops.value(at);
        if (!name.isEmpty() && !chain.contains(name))
            chain << name;
        at = at->nextInFocusChain();
    } while (at && at != first);
    QCOMPARE(chain, expected);
}

void tst_WindowDesign::startedState() {
    RealWindow w;
    w.show();
    QCOMPARE(w.keys(),
             QStringList({"EDITOR", "FORMAT", "GENERAL", "DOCKING", "ENVIRONMENT", "ADVANCED"}));
    QVERIFY(w.control<rt::Panel>("picTab").visible());
    QVERIFY(!w.control<rt::Panel>("picTestCtrl").visible());
    QCOMPARE(w.control<rt::CheckBox>("chkHotTrack").value(), 1);
    QCOMPARE(w.control<rt::CheckBox>("chkButtons").value(), 0);
    // The two flat styles stay disabled while chkButtons is 0; tabOrderWithCommandPanel sets it to
    // 1 and finds both among the stops.
    QVERIFY(!w.control<rt::CheckBox>("chkFlatSeparators").enabled());
    QVERIFY(!w.control<rt::CheckBox>("chkFlatButtons").enabled());
    auto& align = w.control<rt::DropDownList>("cboAlign");
    // Reading the text at the selected index checks the selection and the list's contents
    // together.
    QCOMPARE(align.list(align.listIndex()), QString("Top"));
    auto* combo = qobject_cast<QComboBox*>(align.widget());
    QVERIFY(combo && !combo->isEditable()); // list-only: no typing
    QCOMPARE(w.control<rt::Panel>("picTab").borderStyle(), 0);
}

void tst_WindowDesign::fonts() {
    RealWindow w;
    const QFont log = w.control<rt::ListBox>("lstInfo").widget()->font();
    QCOMPARE(log.family(), QString("MS Sans Serif"));
    QCOMPARE(log.pointSizeF(), 8.25);
    // One button, check box, frame, label and drop-down list stand for their kinds; the event log
    // above has a different family.
    for (const char* name : {"cmdAddTab", "chkMultiLine", "fraStyle", "lblAlign", "cboAlign"}) {
        const QFont font = w.window->form().control(name).widget()->font();
        QCOMPARE(font.family(), QString("Tahoma"));
        QCOMPARE(font.pointSizeF(), 8.25);
        QCOMPARE(font.weight(), QFont::Normal);
    }
}

void tst_WindowDesign::firstFocusOnLogPanel() {
    RealWindow w;
    w.show();
    // A window is activated some time after show() returns, so the focus is polled for rather than
    // read once.
    QTRY_COMPARE(focusName(w), QString("picTab"));
    QVERIFY(w.log().isEmpty()); // the strip never had the focus
}

void tst_WindowDesign::tabOrderWithLogPanel() {
    RealWindow w;
    w.show();
    QTRY_COMPARE(focusName(w), QString("picTab"));
    // The command panel is hidden: none of its controls is a stop.
    QCOMPARE(walkTabOrder(w, 4), QStringList({"lstInfo", "tabTest", "picTab", "lstInfo"}));
}

void tst_WindowDesign::tabOrderWithCommandPanel() {
    RealWindow w;
    w.show();
    // Clicking this tab brings up the command panel in place of the log panel, which changes the
    // set of stops.
    w.clickTab("General");
    QVERIFY(w.control<rt::Panel>("picTestCtrl").visible());
    w.control<rt::Panel>("picTestCtrl").widget()->setFocus();
    QTRY_COMPARE(focusName(w), QString("picTestCtrl"));
    // The flat-style boxes are disabled; the frame and the label are never stops.
    QCOMPARE(walkTabOrder(w, 11),
             QStringList({"cmdInsertTab", "cmdAddTab", "cmdRemoveTab", "cmdRemoveAll",
                          "chkMultiLine", "chkButtons", "chkHotTrack", "cboAlign", "cmdRebuild",
                          "tabTest", "picTestCtrl"}));
    // Turning the buttons on enables the two flat-style boxes, which adds two stops after
    // chkHotTrack.
    w.control<rt::CheckBox>("chkButtons").setValue(1);
    w.control<rt::Panel>("picTestCtrl").widget()->setFocus();
    // The first six presses go from cmdInsertTab to chkButtons as before. mid(6, 3) keeps the
    // seventh to ninth, where the new stops belong.
    QCOMPARE(walkTabOrder(w, 9).mid(6, 3),
             QStringList({"chkHotTrack", "chkFlatSeparators", "chkFlatButtons"}));
}

void tst_WindowDesign::accessKeys() {
    RealWindow w;
    w.show();
    QWidget* top = w.window->form().window();
    // The commands are hidden with their panel: their keys do nothing.
    QTest::keyClick(top, Qt::Key_A, Qt::AltModifier);
    // A polling check would pass at once, as the count is already 6. The fixed wait gives a click
    // that should not happen the time to arrive.
    QTest::qWait(300);
    QCOMPARE(w.tabCount(), 6);

    w.clickTab("General");
    QTest::keyClick(top, Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(w.tabCount(), 7); // a pressed access key clicks after its animation
    // R is used twice: each press moves the focus to the next of its controls.
    QTest::keyClick(top, Qt::Key_R, Qt::AltModifier);
    const QString first = focusName(w);
    QTest::keyClick(top, Qt::Key_R, Qt::AltModifier);
    const QString second = focusName(w);
    // Either control may come first, but the two presses must reach different ones: the same
    // control twice would leave a single name in the set.
    QCOMPARE(QSet<QString>({first, second}), QSet<QString>({"cmdRemoveTab", "cmdRebuild"}));
    QTest::qWait(300);
    QCOMPARE(w.tabCount(), 7); // moving the focus pressed nothing
    // M toggles its box.
    QTest::keyClick(top, Qt::Key_M, Qt::AltModifier);
    QTRY_COMPARE(w.control<rt::CheckBox>("chkMultiLine").value(), 1);
}

// The expected names have no access-key mark, even where it stands in the middle of the caption,
// while closing dots and the colon are kept.
void tst_WindowDesign::accessibleNames_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("button") << "cmdAddTab"
                            << "Add Tab";
    QTest::newRow("button with dots") << "cmdRebuild"
                                      << "Rebuild it...";
    QTest::newRow("mark inside the caption") << "cmdRemoveAll"
                                             << "Remove All";
    QTest::newRow("check box") << "chkFlatSeparators"
                               << "Flat Separators";
    QTest::newRow("frame") << "fraStyle"
                           << "Style";
    QTest::newRow("label") << "lblAlign"
                           << "Align:";
    QTest::newRow("event log") << "lstInfo"
                               << "Event log";
    QTest::newRow("log panel") << "picTab"
                               << "Event log panel";
    QTest::newRow("command panel") << "picTestCtrl"
                                   << "Tab commands";
}

void tst_WindowDesign::accessibleNames() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    RealWindow w;
    w.show();
    QWidget* widget = w.window->form().control(control).widget();
    // Qt's accessibility cache owns the interface, so the test must not delete it.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), name);
}

// Saves one picture of the window as it opens and one after a click on another tab. Only a failed
// save fails the test; the pictures are not compared with anything.
void tst_WindowDesign::screenshot() {
    RealWindow w;
    w.show();
    const QString file = artifactsDir() + "/window" + testing::stripFileSuffix() + ".png";
    QVERIFY(w.window->form().window()->grab().save(file));
    w.clickTab("Editor Format");
    QVERIFY(w.window->form().window()->grab().save(artifactsDir() + "/window-commands" +
                                                   testing::stripFileSuffix() + ".png"));
}

// The macro supplies a main() with a QApplication, which widgets need. The moc output is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_WindowDesign)
#include "tst_window_design.moc"
