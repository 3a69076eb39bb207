// The layout over a recording tab strip: what it reads, what it moves, and how a
// failing statement is skipped while the others still run.
#include "components/tab_strip.h"
#include "hosting/runtime_error.h"
#include "tests/window/place.h"
#include "tests/window/window_fixture.h"

#include <QtTest>

#include <limits>

using namespace components::TabStripId;
using hosting::Variant;
using testing::FakeWindow;
using testing::Place;
using testing::placeOf;
using testing::RecordingComponent;

namespace {

// Drives the window's Form_Resize against a recording strip and compares the places controls end
// up with. A test builds a FakeWindow, has the strip answer a client rectangle or fail, runs the
// layout, and then checks control places and, where order matters, the strip's recorded reads. The
// layout first sizes the strip from its own margins, then places picTab and picTestCtrl from the
// client rectangle, and sizes lstInfo to picTab. Each FakeWindow is local to its test function, so
// no state passes from one test or row to the next.
void setClient(RecordingComponent& strip, Variant left, Variant top, Variant width,
               Variant height) {
    strip.setValue(ClientLeft, std::move(left));
    strip.setValue(ClientTop, std::move(top));
    strip.setValue(ClientWidth, std::move(width));
    strip.setValue(ClientHeight, std::move(height));
}

} // namespace

// Registers both types with Qt's meta-type system, which addColumn and QFETCH use to store table
// cells and check their types.
Q_DECLARE_METATYPE(Variant)
Q_DECLARE_METATYPE(Place)

class tst_Layout : public QObject {
    Q_OBJECT
private slots:
    void movesStripThenReadsClientAfreshForEachPanel();
    // Qt Test pairs this slot with the one of the same name without _data and runs that one once
    // per row, so the two names must change together.
    void marginsFromLeftAndTop_data();
    void marginsFromLeftAndTop();
    void clientValues_data();
    void clientValues();
    void failingReadSkipsOnlyThatPanel();
    void overflowingMarginLeavesStripButMovesPanels();
    void listFillsLogPanelAlsoWhenHidden();
};

void tst_Layout::movesStripThenReadsClientAfreshForEachPanel() {
    FakeWindow w;
    setClient(w.strip(), Variant::i4(165), Variant::i4(495), Variant::i4(6195), Variant::i4(3960));
    w.window->form().resizeClient(6525, 4680);
    // Drops whatever has been recorded up to here, so that the list compared below holds the reads
    // of a single Form_Resize.
    w.strip().clearCalls();
    w.window->Form_Resize();
    // The margin counts on both sides: 6525 - 2 * 120 = 6285 wide and 4680 - 2 * 120 = 4440 high.
    QCOMPARE(placeOf(w.control<rt::HostedComponent>("tabTest")), (Place{120, 120, 6285, 4440}));
    const QStringList clientReads = {"get 0x6803000c", "get 0x6803000b", "get 0x6803000a",
                                     "get 0x68030009"};
    // Four reads for picTab and the same four again for picTestCtrl. A layout that read the
    // rectangle once and used it for both panels would fail here, although the places would be the
    // same.
    QCOMPARE(w.strip().callLines(), clientReads + clientReads);
    QCOMPARE(placeOf(w.control<rt::Panel>("picTab")), (Place{165, 495, 6195, 3960}));
    QCOMPARE(placeOf(w.control<rt::Panel>("picTestCtrl")), (Place{165, 495, 6195, 3960}));

    // Nothing changed: a second layout leaves everything where it was.
    w.window->Form_Resize();
    QCOMPARE(placeOf(w.control<rt::HostedComponent>("tabTest")), (Place{120, 120, 6285, 4440}));
    QCOMPARE(placeOf(w.control<rt::Panel>("picTab")), (Place{165, 495, 6195, 3960}));
}

void tst_Layout::marginsFromLeftAndTop_data() {
    QTest::addColumn<float>("left");
    QTest::addColumn<float>("top");
    QTest::addColumn<Place>("moved"); // in a window of 6525 x 4680
    // Unequal margins, one of them fractional: the width comes from Left and the height
    // from Top, each worked out in single precision and never rounded to whole twips.
    // clang-format off
    QTest::newRow("stored")                       << 120.f  << 120.f   << Place{120, 120, 6285, 4440};
    // 6525 - 2 * 97.25 = 6330.5 and 4680 - 2 * 180 = 4320. Using one margin for both directions
    // would give a wrong size in this row.
    QTest::newRow("left fractional, below top")   << 97.25f << 180.f   << Place{97.25f, 180, 6330.5f, 4320};
    QTest::newRow("top fractional, below left")   << 300.f  << 45.75f  << Place{300, 45.75f, 5925, 4588.5f};
    QTest::newRow("both fractional")              << 15.5f  << 7.125f  << Place{15.5f, 7.125f, 6494, 4665.75f};
    QTest::newRow("at the corner")                << 0.f    << 0.f     << Place{0, 0, 6525, 4680};
    // clang-format on
}

void tst_Layout::marginsFromLeftAndTop() {
    QFETCH(float, left);
    QFETCH(float, top);
    QFETCH(Place, moved);
    FakeWindow w;
    auto& strip = w.control<rt::HostedComponent>("tabTest");
    // The starting size of 6135 x 3315 is not the expected size in any row, so a strip whose size
    // was left alone fails every one of them.
    strip.move(left, top, 6135, 3315);
    w.window->form().resizeClient(6525, 4680);
    w.window->Form_Resize();
    QCOMPARE(placeOf(strip), moved);
    // Laid out again with nothing changed: the margins it reads are those it kept.
    w.window->Form_Resize();
    QCOMPARE(placeOf(strip), moved);
}

void tst_Layout::clientValues_data() {
    QTest::addColumn<Variant>("left");
    QTest::addColumn<Variant>("width");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<float>("expectedLeft");
    QTest::addColumn<float>("expectedWidth");

    // It takes both values to pin the rule: 2.5 becomes 2, which rules out rounding halves up, and
    // 3.5 becomes 4, which rules out cutting the fraction off.
    QTest::newRow("halves go to even")
        << Variant::r8(2.5) << Variant::r8(3.5) << true << 2.f << 4.f;
    QTest::newRow("single fractions")
        << Variant::r4(10.4f) << Variant::r4(10.6f) << true << 10.f << 11.f;
    QTest::newRow("numeric text") << Variant::text(" 300 ") << Variant::text("600") << true << 300.f
                                  << 600.f;
    // Together with the refused -1 below, this fixes the limit for a width: zero is still a valid
    // size.
    QTest::newRow("zero width accepted")
        << Variant::i4(15) << Variant::i4(0) << true << 15.f << 0.f;
    QTest::newRow("negative left accepted")
        << Variant::i4(-30) << Variant::i4(90) << true << -30.f << 90.f;
    // In the refused rows the two expected numbers are fillers; the test compares against the
    // stored places instead.
    QTest::newRow("negative width refused")
        << Variant::i4(15) << Variant::i4(-1) << false << 0.f << 0.f;
    // 3e9 is above 2147483647, the largest signed 32-bit integer, so the conversion fails before
    // the panel is touched.
    QTest::newRow("beyond 32 bits") << Variant::r8(3e9) << Variant::i4(90) << false << 0.f << 0.f;
    QTest::newRow("not a number") << Variant::text("wide") << Variant::i4(90) << false << 0.f
                                  << 0.f;
    QTest::newRow("null") << Variant::null() << Variant::i4(90) << false << 0.f << 0.f;
}

void tst_Layout::clientValues() {
    QFETCH(Variant, left);
    QFETCH(Variant, width);
    QFETCH(bool, moved);
    QFETCH(float, expectedLeft);
    QFETCH(float, expectedWidth);
    FakeWindow w;
    auto& picTab = w.control<rt::Panel>("picTab");
    auto& picTestCtrl = w.control<rt::Panel>("picTestCtrl");
    // Taken before the layout runs, since a refused value has to leave both panels exactly here.
    const Place storedTab = placeOf(picTab);
    const Place storedCtrl = placeOf(picTestCtrl);
    // Top and height are good values in every row, so a refusal can come only from the left or the
    // width under test.
    setClient(w.strip(), left, Variant::i4(45), width, Variant::i4(600));
    w.window->Form_Resize();
    if (moved) {
        QCOMPARE(placeOf(picTab), (Place{expectedLeft, 45, expectedWidth, 600}));
        QCOMPARE(placeOf(picTestCtrl), (Place{expectedLeft, 45, expectedWidth, 600}));
    } else {
        // The whole place is compared, so a good left followed by a refused width must not move
        // the panel halfway. Both panels stay because each reads the same bad value for itself.
        QCOMPARE(placeOf(picTab), storedTab);
        QCOMPARE(placeOf(picTestCtrl), storedCtrl);
    }
}

void tst_Layout::failingReadSkipsOnlyThatPanel() {
    FakeWindow w;
    setClient(w.strip(), Variant::i4(30), Variant::i4(45), Variant::i4(900), Variant::i4(600));
    int topReads = 0;
    // This answer takes the place of the plain ClientTop value set above. The counter makes the
    // first read, the one for picTab, throw, while the second, for picTestCtrl, gets 45.
    w.strip().setAnswer(ClientTop, [&](std::span<const Variant>) -> Variant {
        if (++topReads == 1)
            throw hosting::RuntimeError("client rectangle not ready");
        return Variant::i4(45);
    });
    const Place storedTab = placeOf(w.control<rt::Panel>("picTab"));
    // The exception must not leave Form_Resize: it ends the statement for picTab, and the layout
    // goes on with the next one.
    w.window->Form_Resize();
    QCOMPARE(placeOf(w.control<rt::Panel>("picTab")), storedTab);
    QCOMPARE(placeOf(w.control<rt::Panel>("picTestCtrl")), (Place{30, 45, 900, 600}));
    // The failed statement stops at the failing read: no width or height for picTab.
    QCOMPARE(w.strip().callLines().mid(0, 2), QStringList({"get 0x6803000c", "get 0x6803000b"}));
    // The third call is the left edge again, so the next thing the layout does after the failure
    // is to start on picTestCtrl.
    QCOMPARE(w.strip().callLines().mid(2, 1), QStringList({"get 0x6803000c"}));
    QVERIFY(w.dialogs->shown.empty()); // nothing reported
}

void tst_Layout::overflowingMarginLeavesStripButMovesPanels() {
    FakeWindow w;
    auto& strip = w.control<rt::HostedComponent>("tabTest");
    // Twice the largest float does not fit in single precision, so no width can be worked out from
    // this margin.
    strip.move(std::numeric_limits<float>::max(), 120, 6135, 3315);
    setClient(w.strip(), Variant::i4(30), Variant::i4(45), Variant::i4(900), Variant::i4(600));
    w.window->Form_Resize();
    // The height stays at 3315 too, although the top margin of 120 is harmless: position and size
    // are set together or not at all.
    QCOMPARE(placeOf(strip), (Place{std::numeric_limits<float>::max(), 120, 6135, 3315}));
    QCOMPARE(placeOf(w.control<rt::Panel>("picTab")), (Place{30, 45, 900, 600}));
}

void tst_Layout::listFillsLogPanelAlsoWhenHidden() {
    FakeWindow w;
    w.window->Form_Load(); // takes the panel borders off
    auto& picTab = w.control<rt::Panel>("picTab");
    picTab.setVisible(false);
    setClient(w.strip(), Variant::i4(30), Variant::i4(45), Variant::i4(907), Variant::i4(611));
    w.window->Form_Resize();
    // The list fills the inside of the panel from its corner. It has to be sized after picTab
    // within the same Form_Resize, or it would keep the size the panel had before.
    QCOMPARE(placeOf(w.control<rt::ListBox>("lstInfo")),
             (Place{0, 0, picTab.scaleWidth(), picTab.scaleHeight()}));
    // With no border the inside is as wide as the panel itself, so the full 907 arrives here; a
    // border would take some of it away.
    QCOMPARE(picTab.scaleWidth(), 907.f);
    // Shrinking to nothing is a valid layout: the panel accepts a size of zero and the list
    // follows it down.
    setClient(w.strip(), Variant::i4(30), Variant::i4(45), Variant::i4(0), Variant::i4(0));
    w.window->Form_Resize();
    QCOMPARE(placeOf(w.control<rt::ListBox>("lstInfo")), (Place{0, 0, 0, 0}));
}

QTEST_MAIN(tst_Layout)
#include "tst_layout.moc"
