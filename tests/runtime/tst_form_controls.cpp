/*
 * Drives a form built from the sample description and checks its controls both through their own
 * interface, in twips, and through the Qt widgets beneath, in pixels. A fresh form is made before
 * a test function or data row and destroyed after it, so no row sees another's changes. Tests that
 * need painting, focus or input show the form first. Refused values are caught as text by errorOf
 * and followed by a check that the old state stands. The list tests also compare grabbed pixels
 * with where, or how, Qt itself would draw the text.
 */
#include "hosting/runtime_error.h"
#include "runtime/form.h"
#include "runtime/line_list_view.h"
#include "tests/runtime/sample_form.h"
#include "tests/support/error_of.h"
#include "tests/support/recording_component.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QTest>

#include <limits>

using testing::errorOf;

namespace {

// Puts a rectangle in one short text, such as "206,145 435x312", so that a failed comparison
// prints all four numbers.
QString rectText(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Where anything but the ground colour lies.
QRect inkBounds(const QImage& image, QRgb ground) {
    // Starts as a null rectangle, which a union ignores, so the first inked pixel sets the bounds
    // alone.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != ground)
                ink |= QRect(x, y, 1, 1);
    // Without any ink this is still the null rectangle, whose right() is -1.
    return ink;
}

} // namespace

// Places in twips, the panels' scale and resize event, and the simple controls.
class tst_FormControls : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this pair around each test function, and around each row of a data-driven one.
    void init();
    void cleanup();
    void designedPlaces();
    void move_data();
    void move();
    void panelScaleAndBorder();
    void panelResize_data();
    void panelResize();
    void loadAndWindowResize();
    void checkBoxFromCode_data();
    void checkBoxFromCode();
    void checkBoxByUser_data();
    void checkBoxByUser();
    void dropDownList_data();
    void dropDownList();
    void listBoxOnlyGrows();
    void listBoxShowsWholeLines();
    void listBoxDrawsLinesAsLabels_data();
    void listBoxDrawsLinesAsLabels();
    void stackingAndFonts();
    void labelCaption_data();
    void labelCaption();

private:
    // The sample's log list in the shown form, the given twips wide and 1500 high.
    rt::ListBox& shownLog(float width);

    // Declared before form_ and so destroyed after it.
    rt::ComponentRegistry registry_;
    std::unique_ptr<rt::Form> form_;
    testing::ScriptedDialogs* dialogs_ = nullptr;
};

void tst_FormControls::init() {
    testing::registerFake(registry_);
    auto dialogs = std::make_unique<testing::ScriptedDialogs>();
    dialogs_ = dialogs.get();
    form_ = rt::Form::create(testing::sampleForm(), registry_, std::move(dialogs));
}

void tst_FormControls::cleanup() {
    form_.reset();
}

// The form is shown before the list is moved, so the list takes its size in a window already on
// screen. At 15 twips a pixel, a height of 1500 is 100 pixels.
rt::ListBox& tst_FormControls::shownLog(float width) {
    form_->show();
    auto& log = form_->control<rt::ListBox>("lstLog");
    log.move(0, 0, width, 1500);
    return log;
}

// Checks the form as designed, before it is shown. The pixel values are the twips divided by 15:
// 3090 gives 206, 2175 gives 145, 6525 gives 435 and 4680 gives 312.
void tst_FormControls::designedPlaces() {
    // 3090,2175 and 6525x4680 twips; the client area, not the frame, stands there.
    QCOMPARE(rectText(form_->window()->geometry()), QStringLiteral("206,145 435x312"));
    QCOMPARE(form_->scaleWidth(), 6525.0f);
    QCOMPARE(form_->scaleHeight(), 4680.0f);
    QCOMPARE(form_->window()->windowTitle(), QStringLiteral("Sample window"));
    // The list lies in the panel's inner area, inside the one-pixel border.
    QWidget* list = form_->control("lstLog").widget();
    QCOMPARE(rectText(list->geometry()), QStringLiteral("4,4 61x30"));
    // Measured from the panel's outer widget the border counts as well: 4 pixels inside plus 1 of
    // border make 5.
    QCOMPARE(list->mapTo(form_->control("picLog").widget(), QPoint()), QPoint(5, 5));
    QCOMPARE(rectText(form_->control("cmdRun").widget()->geometry()),
             QStringLiteral("164,12 81x25"));
    QCOMPARE(form_->control("cmdRun").widget()->parentWidget(),
             form_->control("fraOptions").widget());
    QVERIFY(!form_->control("picCommands").visible());
    QVERIFY(!form_->control("chkGray").enabled());
    QVERIFY(!form_->control("chkGray").widget()->isEnabled());
    QCOMPARE(form_->window()->windowState(), Qt::WindowNoState);
}

void tst_FormControls::move_data() {
    // A row gives either an error or the expected pixels; where the move is refused, the pixels
    // stay empty and are not compared.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVector<float>>("place");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("pixels");
    QTest::newRow("whole pixels") << "cmdAdd" << QVector<float>{150, 300, 1500, 450} << ""
                                  << "10,20 100x30";
    // Stored twips are kept as given; the widget takes the nearest pixel.
    QTest::newRow("fractions") << "cmdAdd" << QVector<float>{7.4f, 22.6f, 1000.5f, 10} << ""
                               << "0,2 67x1";
    QTest::newRow("zero width") << "picLog" << QVector<float>{0, 0, 0, 300} << ""
                                << "0,0 0x20";
    QTest::newRow("negative place") << "cmdAdd" << QVector<float>{-150, -30, 150, 150} << ""
                                    << "-10,-2 10x10";
    QTest::newRow("negative width")
        << "cmdAdd" << QVector<float>{0, 0, -1, 100} << "Invalid property value"
        << "";
    QTest::newRow("negative height")
        << "picLog" << QVector<float>{0, 0, 100, -0.5f} << "Invalid property value"
        << "";
    // NaN is not less than 0, so a simple test for negative sizes would let it through.
    QTest::newRow("not a number") << "lstLog"
                                  << QVector<float>{0, 0, std::numeric_limits<float>::quiet_NaN(),
                                                    100}
                                  << "Invalid property value"
                                  << "";
    // The widget stops at Qt's largest widget size, 16777215, while the control still reports the
    // 1e30 twips it was given.
    QTest::newRow("huge") << "lstLog" << QVector<float>{0, 0, 1e30f, 15} << ""
                          << "0,0 16777215x1";
}

void tst_FormControls::move() {
    QFETCH(QString, name);
    QFETCH(QVector<float>, place);
    QFETCH(QString, error);
    QFETCH(QString, pixels);
    rt::Control& control = form_->control(name);
    // Taken before the move, so that a refused move can be shown to have changed neither the
    // stored twips nor the widget.
    const QVector<float> before{control.left(), control.top(), control.width(), control.height()};
    const QRect beforeRect = control.widget()->geometry();

    // errorOf gives an empty text when nothing is thrown, which is what the rows of accepted moves
    // expect.
    QCOMPARE(errorOf([&] { control.move(place[0], place[1], place[2], place[3]); }), error);
    const QVector<float> after{control.left(), control.top(), control.width(), control.height()};
    if (error.isEmpty()) {
        QCOMPARE(after, place);
        // Twips become the nearest pixel: in the row of fractions 7.4 / 15 is 0.49 and gives 0,
        // 22.6 / 15 is 1.51 and gives 2, and 1000.5 / 15 is 66.7 and gives 67.
        QCOMPARE(rectText(control.widget()->geometry()), pixels);
    } else {
        QCOMPARE(after, before);
        QCOMPARE(control.widget()->geometry(), beforeRect);
    }
}

// The border takes one pixel on either side, 30 twips in all, from the inner area. Removing it
// gives them back and moves the content outward by a pixel.
void tst_FormControls::panelScaleAndBorder() {
    auto& panel = form_->control<rt::Panel>("picLog");
    QCOMPARE(panel.borderStyle(), 1);
    QCOMPARE(panel.scaleWidth(), 1035.0f - 30);
    QCOMPARE(panel.scaleHeight(), 735.0f - 30);
    panel.setBorderStyle(0);
    QCOMPARE(panel.scaleWidth(), 1035.0f);
    QCOMPARE(panel.scaleHeight(), 735.0f);
    // The inner widget now fills the panel: 1035 / 15 is 69 and 735 / 15 is 49.
    QCOMPARE(panel.inner()->geometry(), QRect(0, 0, 69, 49));
    // The list keeps its place in the inner area; it was 5,5 from the panel's corner while the
    // border was there.
    QCOMPARE(form_->control("lstLog").widget()->mapTo(panel.widget(), QPoint()), QPoint(4, 4));
    QCOMPARE(errorOf([&] { panel.setBorderStyle(2); }), QStringLiteral("Invalid property value"));
    QCOMPARE(panel.borderStyle(), 0);
    // Focus stop by Tab and by click.
    QCOMPARE(panel.widget()->focusPolicy(), Qt::StrongFocus);
}

void tst_FormControls::panelResize_data() {
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QVector<float>>("place");
    // How many resize events one move is to raise, whether the panel is visible or not.
    QTest::addColumn<int>("events");
    QTest::newRow("shown, resized") << "picLog" << QVector<float>{10, 10, 2000, 1000} << 1;
    QTest::newRow("hidden, resized") << "picCommands" << QVector<float>{0, 0, 100, 3615} << 1;
    QTest::newRow("hidden, to zero") << "picCommands" << QVector<float>{0, 0, 0, 0} << 1;
    // Repeats the designed size, 1035 by 735, so the place alone changes.
    QTest::newRow("moved only") << "picLog" << QVector<float>{0, 0, 1035, 735} << 0;
    // The same for the hidden panel, whose designed size is 4635 by 3615.
    QTest::newRow("hidden, moved only") << "picCommands" << QVector<float>{5, 5, 4635, 3615} << 0;
    // A twentieth of a pixel is a change of size in twips.
    QTest::newRow("below a pixel") << "picLog" << QVector<float>{900, 3900, 1035.5f, 735} << 1;
}

// The resize event has to come from within move(), not later from the event loop, and the new
// scale has to be in force when the handler runs.
void tst_FormControls::panelResize() {
    QFETCH(QString, panel);
    QFETCH(QVector<float>, place);
    QFETCH(int, events);
    form_->show();
    auto& target = form_->control<rt::Panel>(panel);
    // Tells the handler whether move() is still running.
    bool insideMove = false;
    int seen = 0;
    // No scale is negative, so -1 shows that the handler has not run.
    float scaleSeen = -1;
    target.onResize([&] {
        // Inside a lambda a failed QVERIFY leaves the lambda alone, so the count below is then not
        // raised and the test function goes on.
        QVERIFY(insideMove);
        ++seen;
        scaleSeen = target.scaleWidth();
        // What a resize handler does: fill the panel with its content.
        form_->control("lstLog").move(0, 0, target.scaleWidth(), target.scaleHeight());
    });
    insideMove = true;
    target.move(place[0], place[1], place[2], place[3]);
    insideMove = false;
    QCOMPARE(seen, events);
    // The inner width is the outer one less the 30 twips of border, and not below 0: 100 gives 70,
    // while 0 gives 0 rather than -30.
    if (events)
        QCOMPARE(scaleSeen, std::max(0.0f, place[2] - 30));
}

// Fixes the order of events on first show: load while the window is still hidden, then a single
// resize with the size that the load handler left.
void tst_FormControls::loadAndWindowResize() {
    QStringList events;
    form_->onLoad([&] {
        events << QStringLiteral("load %1").arg(form_->window()->isVisible());
        // A load handler may resize the window before it shows: no resize yet.
        form_->resizeClient(4500, 3000);
    });
    form_->onResize([&] { events << QStringLiteral("resize %1").arg(form_->scaleWidth()); });
    form_->show();
    // A second show must raise neither event again.
    form_->show();
    QCOMPARE(events, (QStringList{"load 0", "resize 4500"}));
    QVERIFY(form_->window()->isVisible());

    events.clear();
    form_->resizeClient(3000, 1500);
    // Asking for the size it already has is no resize, so one event is expected for both calls.
    form_->resizeClient(3000, 1500);
    QCOMPARE(events, QStringList{"resize 3000"});
    QCOMPARE(form_->scaleHeight(), 1500.0f);
    // Lets Qt deliver its own resize events for the window; they must not be passed on as a second
    // resize.
    QApplication::processEvents();
    QCOMPARE(events, QStringList{"resize 3000"});
}

// Values are set from code in turn; clicks lists what the box holds at each click event, so a
// value that changes nothing has no entry.
void tst_FormControls::checkBoxFromCode_data() {
    QTest::addColumn<QVector<int>>("values");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("error");
    QTest::newRow("check") << QVector<int>{1} << QStringList{"1"} << "";
    QTest::newRow("same value twice") << QVector<int>{1, 1} << QStringList{"1"} << "";
    QTest::newRow("unchanged") << QVector<int>{0} << QStringList{} << "";
    QTest::newRow("grayed and back") << QVector<int>{2, 0} << QStringList{"2", "0"} << "";
    QTest::newRow("three refused") << QVector<int>{3} << QStringList{} << "Invalid property value";
    QTest::newRow("minus one refused")
        << QVector<int>{-1} << QStringList{} << "Invalid property value";
}

void tst_FormControls::checkBoxFromCode() {
    QFETCH(QVector<int>, values);
    QFETCH(QStringList, clicks);
    QFETCH(QString, error);
    auto& fine = form_->control<rt::CheckBox>("chkFine");
    auto& gray = form_->control<rt::CheckBox>("chkGray");
    QStringList seen;
    // The chain of the Buttons rule: one box's click enables another.
    fine.onClick([&] {
        seen << QString::number(fine.value());
        // Gray counts as not checked here: the other box is enabled for 1 and disabled for 0 and
        // 2.
        gray.setEnabled(fine.value() == 1);
    });
    // Shows that control came back here after a set, also when the value was refused.
    bool afterSet = false;
    QString failed;
    for (int value : values) {
        // Keeps the outcome of the last value; the rows with an error have a single value.
        failed = errorOf([&] { fine.setValue(static_cast<std::int16_t>(value)); });
        afterSet = true;
    }
    QVERIFY(afterSet);
    QCOMPARE(failed, error);
    QCOMPARE(seen, clicks);
    // A refused value leaves the box at 0, where it starts.
    const int last = error.isEmpty() ? values.back() : 0;
    QCOMPARE(fine.value(), last);
    QCOMPARE(gray.enabled(), last == 1);
    const auto* box = qobject_cast<QCheckBox*>(fine.widget());
    // The widget has to follow the value through all three states: 0 unchecked, 1 checked, 2
    // partially checked.
    QCOMPARE(int(box->checkState()), int(last == 1   ? Qt::Checked
                                         : last == 2 ? Qt::PartiallyChecked
                                                     : Qt::Unchecked));
}

// The user goes between unchecked and checked. A gray box becomes checked on the first click, and
// gray is not reached again by clicking.
void tst_FormControls::checkBoxByUser_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("after");
    QTest::newRow("unchecked") << 0 << 1;
    QTest::newRow("checked") << 1 << 0;
    QTest::newRow("grayed") << 2 << 1;
}

void tst_FormControls::checkBoxByUser() {
    QFETCH(int, start);
    QFETCH(int, after);
    // This panel is hidden by design, so it is made visible before any input is sent.
    form_->control("picCommands").setVisible(true);
    form_->show();
    auto& box = form_->control<rt::CheckBox>("chkFirst");
    // Set before the handler is attached: a change from code raises a click too, and it would end
    // up in seen.
    box.setValue(static_cast<std::int16_t>(start));
    QVector<int> seen;
    box.onClick([&] { seen << box.value(); });
    // Aims near the left edge, at the box mark. The middle of a wide check box may lie beyond its
    // caption, where Qt does not take the click.
    QTest::mouseClick(box.widget(), Qt::LeftButton, {}, QPoint(6, box.widget()->height() / 2));
    QCOMPARE(seen, QVector<int>{after});
    QTest::keyClick(box.widget(), Qt::Key_Space);
    // The space bar takes the same path as the mouse: after a gray start the click gives 1 and the
    // key then gives 0.
    QCOMPARE(seen, (QVector<int>{after, after == 1 ? 0 : 1}));
}

void tst_FormControls::dropDownList_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("error");
    QTest::newRow("first") << 0 << "";
    QTest::newRow("last") << 3 << "";
    // -1 is the index that stands for no selection, and it may be set as well as read.
    QTest::newRow("none") << -1 << "";
    // The test adds four entries, so 3 is the last valid index.
    QTest::newRow("past the end") << 4 << "Invalid property value";
    QTest::newRow("below none") << -2 << "Invalid property value";
}

void tst_FormControls::dropDownList() {
    QFETCH(int, index);
    QFETCH(QString, error);
    auto& list = form_->control<rt::DropDownList>("cboChoice");
    QCOMPARE(list.listCount(), 0);
    QCOMPARE(list.listIndex(), -1);
    for (const char* entry : {"Top", "Left", "Bottom", "Right"})
        list.addItem(QLatin1String(entry));
    // Adding selects nothing.
    QCOMPARE(list.listIndex(), -1);
    QCOMPARE(list.list(2), QStringLiteral("Bottom"));
    // Starts from a real selection, so that a refused index can be seen to leave 1 in place and
    // the row with -1 really clears something.
    list.setListIndex(1);
    QCOMPARE(errorOf([&] { list.setListIndex(static_cast<std::int16_t>(index)); }), error);
    QCOMPARE(list.listIndex(), error.isEmpty() ? index : 1);
    // The user may choose an entry but not type one.
    QVERIFY(!qobject_cast<QComboBox*>(list.widget())->isEditable());
}

// Covers a list far longer than its window: adding, reading, selecting by mouse and keyboard, and
// what assistive technology is told. The steps build on each other, so their order matters.
void tst_FormControls::listBoxOnlyGrows() {
    rt::ListBox& log = shownLog(3000);
    auto* view = qobject_cast<rt::LineListView*>(log.widget());
    QVERIFY(view);

    // Far more lines than rows; each goes to the end and nothing follows it.
    constexpr int lines = 300000;
    for (int i = 0; i < lines; ++i)
        log.addItem(QStringLiteral("line %1").arg(i));
    // Lets pending layout and painting run before the scroll bar is read.
    QApplication::processEvents();
    QCOMPARE(log.listCount(), lines);
    QCOMPARE(log.list(0), QStringLiteral("line 0"));
    QCOMPARE(log.list(lines - 1), QStringLiteral("line 299999"));
    QCOMPARE(view->currentRow(), std::nullopt);
    // Adding lines does not scroll: the first line is still at the top.
    QCOMPARE(view->verticalScrollBar()->value(), 0);
    // The bar counts rows. The division drops a row that is partly visible, so the last line can
    // be brought fully into view: a viewport of 95 pixels with rows of 20 holds 4 whole rows and
    // gives 299996.
    QCOMPARE(view->verticalScrollBar()->maximum(),
             lines - view->viewport()->height() / view->rowHeight());
    // One past the last index, as indices start at 0.
    QCOMPARE(errorOf([&] { log.list(lines); }), QStringLiteral("Invalid property array index"));

    // The user's selection stays where the user put it as lines come in, and there is
    // only ever one: a click on another row moves it, the arrow keys move it on.
    const int row = view->rowHeight();
    // One and a half rows down is the middle of the second row, index 1, as the list is still at
    // the top.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(10, row + row / 2));
    QCOMPARE(view->currentRow(), std::optional<int>(1));
    log.addItem(QStringLiteral("one more"));
    QCOMPARE(view->currentRow(), std::optional<int>(1));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(10, 2 * row + row / 2));
    QCOMPARE(view->currentRow(), std::optional<int>(2));
    // Assistive technology sees a list of items, the selected one marked.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view);
    QCOMPARE(list->role(), QAccessible::List);
    // The line added after the click counts too.
    QCOMPARE(list->childCount(), lines + 1);
    QCOMPARE(list->child(2)->role(), QAccessible::ListItem);
    QCOMPARE(list->child(2)->text(QAccessible::Name), QStringLiteral("line 2"));
    QVERIFY(list->child(2)->state().selected);
    QVERIFY(!list->child(1)->state().selected);
    // The last line is far below the viewport, as the list has not been scrolled.
    QVERIFY(list->child(lines)->state().offscreen);
    // Child and index have to agree in both directions, here at the far end of the list.
    QCOMPARE(list->indexOfChild(list->child(lines)), lines);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(view->currentRow(), std::optional<int>(3));
    // With one line added, the last index equals lines. Going there also scrolls, which the click
    // below relies on: rowRect must give a place inside the viewport.
    QTest::keyClick(view, Qt::Key_End);
    QCOMPARE(view->currentRow(), std::optional<int>(lines));
    QCOMPARE(view->verticalScrollBar()->value(), view->verticalScrollBar()->maximum());
    // A click with Ctrl on the selected row takes the selection away.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      view->rowRect(lines).center());
    QCOMPARE(view->currentRow(), std::nullopt);

    // No integral height: a height that is not a whole number of rows is kept.
    QVERIFY(row > 0);
    // Three and a half rows in pixels, times 15 for twips. With rows of 16 pixels that is 56
    // pixels, or 840 twips.
    const float height = float((3 * row + row / 2) * 15);
    log.move(0, 0, 600, height);
    QApplication::processEvents();
    QCOMPARE(view->height(), 3 * row + row / 2);
}

// Lines were once cut with an ellipsis at the list's width, and the end of a line is
// the part that a user reads. The horizontal bar brings the end into view whole.
void tst_FormControls::listBoxShowsWholeLines() {
    // 3000 twips are 200 pixels: wide enough for the short line, far too narrow for the long one.
    rt::ListBox& log = shownLog(3000);
    auto* view = qobject_cast<rt::LineListView*>(log.widget());
    QVERIFY(view);
    log.addItem(QStringLiteral("short"));
    QApplication::processEvents();
    // A line that fits leaves nothing to scroll.
    QCOMPARE(view->horizontalScrollBar()->maximum(), 0);

    const QString wide = QStringLiteral("Tab_Click:1  (Text: '") + QString(80, QLatin1Char('W')) +
                         QStringLiteral("', Image: 1, Key: FORMAT, ItemData: 2000)");
    log.addItem(wide);
    QApplication::processEvents();
    const int advance = QFontMetrics(view->font()).horizontalAdvance(wide);
    QScrollBar* bar = view->horizontalScrollBar();
    // The farthest scroll plus the visible width is the right edge of what can be seen, and it has
    // to reach the end of the text.
    QVERIFY2(bar->maximum() + view->viewport()->width() >= advance,
             qPrintable(QStringLiteral("%1 + %2 < %3")
                            .arg(bar->maximum())
                            .arg(view->viewport()->width())
                            .arg(advance)));
    bar->setValue(bar->maximum());
    QApplication::processEvents();

    // The ink of the wide line's row ends where the whole text ends, inside the list.
    const QImage shot = view->viewport()->grab().toImage();
    // Clipped to the viewport, so that the band copied below lies within the grabbed image.
    const QRect band = view->rowRect(1) & view->viewport()->rect();
    const QRgb ground = view->palette().color(QPalette::Base).rgb();
    // The band's rows across the whole shot, so that x stays the shot's; no ink gives -1.
    const int lastInk =
        inkBounds(shot.copy(0, band.top(), shot.width(), band.height()), ground).right();
    // Where the text ends in the viewport once scrolled: with an advance of 900 and the bar at 710
    // it is 190 plus the margin.
    const int expectedEnd = rt::LineListView::TextMargin + advance - bar->value();
    // The ink of the last character may stop a little short of its advance, hence the 3 pixels.
    // Ink at the very edge would mean that the text is cut off.
    QVERIFY2(lastInk < view->viewport()->width() && std::abs(lastInk - expectedEnd) <= 3,
             qPrintable(QStringLiteral("ink ends at %1, the text at %2, the list is %3 wide")
                            .arg(lastInk)
                            .arg(expectedEnd)
                            .arg(view->viewport()->width())));
}

// The rows are shaped once and drawn from that; each must still look as Qt draws a
// single line of plain text centred in the row, whatever the line holds.
void tst_FormControls::listBoxDrawsLinesAsLabels_data() {
    QTest::addColumn<QString>("line");
    // Whether the row must match Qt's drawing pixel for pixel, or just cover the same area to
    // within a pixel.
    QTest::addColumn<bool>("exact");
    // clang-format off
    QTest::newRow("a click's line") << QStringLiteral("Tab_Click:2  (Text: 'Editor Format', Image: 1, Key: FORMAT, ItemData: 2000)") << true;
    QTest::newRow("markup stays text") << QStringLiteral("<b>bold</b> &amp; <i>x</i>") << true;
    QTest::newRow("breaks and tabs are blanks") << QStringLiteral("a\nb\r\nc\td") << true;
    // Ampersands are drawn as they stand: a log line has no mnemonics, unlike a label's caption.
    QTest::newRow("mnemonic marker") << QStringLiteral("&Style && more") << true;
    QTest::newRow("right to left inside") << QStringLiteral("Tab_Click:1  (Text: '\u05e9\u05dc\u05d5\u05dd')") << false;
    QTest::newRow("right to left first") << QStringLiteral("\u05e9\u05dc\u05d5\u05dd: 1") << false;
    QTest::newRow("combining marks") << QStringLiteral("e\u0301 a\u0308 n\u0303") << false;
    // clang-format on
}

void tst_FormControls::listBoxDrawsLinesAsLabels() {
    QFETCH(QString, line);
    QFETCH(bool, exact);
    // 9000 twips are 600 pixels.
    rt::ListBox& log = shownLog(9000);
    auto* view = qobject_cast<rt::LineListView*>(log.widget());
    QVERIFY(view);
    // Puts the tested line in the second row, so that its vertical place is checked along with its
    // look.
    log.addItem(QStringLiteral("first"));
    log.addItem(line);
    QApplication::processEvents();

    const QRgb ground = view->palette().color(QPalette::Base).rgb();
    // Draws the expected picture with a plain drawText. Font, colours and row places are read from
    // the view at each call, so it follows the change of font below.
    const auto drawnByQt = [&](QSize size, qreal ratio) {
        QImage expected(size, QImage::Format_RGB32);
        // The size is in device pixels. With the ratio set, the painter takes the view's logical
        // coordinates, and the two images also match on scaled screens.
        expected.setDevicePixelRatio(ratio);
        expected.fill(ground);
        QPainter painter(&expected);
        painter.setFont(view->font());
        painter.setPen(view->palette().color(QPalette::Text));
        for (int row : {0, 1})
            painter.drawText(view->rowRect(row).adjusted(rt::LineListView::TextMargin, 0, 0, 0),
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, log.list(row));
        return expected;
    };
    // Painted twice, the second time from the shaped rows; then again after a change
    // of font, which shapes them anew.
    for (int pointSize : {0, 15}) {
        // 0 stands for the font the list already has.
        if (pointSize) {
            QFont larger = view->font();
            larger.setPointSize(pointSize);
            view->setFont(larger);
            QApplication::processEvents();
        }
        for (int paint = 0; paint < 2; ++paint) {
            // Both images are brought to the same format, as images of different formats do not
            // compare equal.
            const QImage shot =
                view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QImage expected = drawnByQt(shot.size(), shot.devicePixelRatio());
            if (exact) {
                QCOMPARE(shot, expected);
                // The exact rows are done here; the tolerant check below is for the others.
                continue;
            }
            // Glyphs from a fallback font, or marks placed on others, may differ by a
            // pixel between Qt's two ways of drawing text; where the ink lies may not.
            const QRect got = inkBounds(shot, ground), want = inkBounds(expected, ground);
            QVERIFY2(std::abs(got.left() - want.left()) <= 1 &&
                         std::abs(got.right() - want.right()) <= 1 &&
                         std::abs(got.top() - want.top()) <= 1 &&
                         std::abs(got.bottom() - want.bottom()) <= 1,
                     qPrintable(rectText(got) + QStringLiteral(" against ") + rectText(want)));
        }
    }
}

// Checks which control covers which where they overlap, and from where a control gets its font.
void tst_FormControls::stackingAndFonts() {
    // Earlier in the description is in front: the panels cover the component.
    QWidget* window = form_->window();
    const QObjectList children = window->children();
    // The position among the window's direct children; a widget nested deeper would give -1.
    const auto at = [&](const char* name) {
        return children.indexOf(form_->control(QLatin1String(name)).widget());
    };
    // Qt paints later children over earlier ones.
    QVERIFY(at("picLog") > at("hostFake"));
    QVERIFY(at("picCommands") > at("picLog"));
    QWidget* frame = form_->control("fraOptions").widget();
    // The same order holds inside a frame: the button is painted over the check box.
    QVERIFY(frame->children().indexOf(form_->control("cmdRun").widget()) >
            frame->children().indexOf(form_->control("chkFirst").widget()));

    // A control without a font of its own takes its container's.
    QCOMPARE(form_->control("cmdRun").widget()->font().family(), window->font().family());
    QCOMPARE(form_->control("lstLog").widget()->font(), form_->control("picLog").widget()->font());
    QCOMPARE(form_->control("lstLog").widget()->font().pointSizeF(), 8.25);
    // The panel has a font of its own, so it must not share the window's font data.
    QVERIFY(!form_->control("picLog").widget()->font().isCopyOf(window->font()));
}

// A single ampersand marks a letter and is not shown, a doubled one shows one ampersand, and one
// at the end has no letter to mark and stays.
void tst_FormControls::labelCaption_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");
    QTest::newRow("no mark") << "Align:"
                             << "Align:";
    QTest::newRow("marked letter") << "&Align:"
                                   << "Align:";
    QTest::newRow("doubled ampersand") << "Fish && Chips"
                                       << "Fish & Chips";
    QTest::newRow("trailing ampersand") << "More&"
                                        << "More&";
    QTest::newRow("markup") << "<b>bold</b>"
                            << "<b>bold</b>";
}

void tst_FormControls::labelCaption() {
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    rt::Control& label = form_->control("lblAlign");
    label.setCaption(caption);
    // The control gives back the caption as it was set, marks included; just the widget's text has
    // them resolved.
    QCOMPARE(label.caption(), caption);
    const auto* widget = qobject_cast<QLabel*>(label.widget());
    QCOMPARE(widget->text(), shown);
    // Without this Qt would guess the format and could render the <b> of the markup row as bold
    // type.
    QCOMPARE(widget->textFormat(), Qt::PlainText);
    QCOMPARE(widget->focusPolicy(), Qt::NoFocus);
}

// Widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(tst_FormControls)
#include "tst_form_controls.moc"
