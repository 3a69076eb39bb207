// One module that stands in for our strip and image list and misbehaves as each row
// asks. Every row runs the tester's own start-up and commands against it: each ends in
// a box that names the control and the cause, or in a window that goes on working,
// never in a crash, a hang or a stack overflow.
#include "hosting/runtime_error.h"
#include "hosting/whole_number.h"
#include "runtime/component_registry.h"
#include "runtime/control.h"
#include "runtime/form.h"
#include "runtime/guarded_application.h"
#include "tests/support/recording_component.h"
#include "tests/support/temporary_data_home.h"
#include "window/frmTabTest.h"

#include <QProcess>
#include <QtTest>

#include <cfenv>

namespace {

const QString Strip = QStringLiteral("zphTabStrip.TabControl");
const QString ImageList = QStringLiteral("zphIml.zphImageList");

// What a row does once the window is up.
enum class Step { None, Rebuild, AddTab, ClickFirstTab, Resize, Paint };

} // namespace

Q_DECLARE_METATYPE(Step)

class tst_HostileModule : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void creation_data();
    void creation();
    void calls_data();
    void calls();
    void widgetEvents_data();
    void widgetEvents();
    void pictures_data();
    void pictures();
    void roundingModeOfAModule();
    void conformanceSuite_data();
    void conformanceSuite();

private:
    // Registers a fresh copy of the hostile module for both ProgIDs, so that each row
    // loads it anew and its static constructors run again.
    void registerHostile(const QByteArray& fault);
    // Registers it and starts the tester over it: window_ is null when start-up failed,
    // and startFault_ says why.
    void start(const QByteArray& fault);
    void perform(Step step);
    QStringList shownBoxes() const;

    std::unique_ptr<testing::TemporaryDataHome> home_;
    QString module_;
    std::unique_ptr<frmTabTest> window_;
    testing::ScriptedDialogs* dialogs_ = nullptr;
    QString startFault_;
};

void tst_HostileModule::init() {
    home_ = std::make_unique<testing::TemporaryDataHome>();
    QVERIFY(home_->isValid());
}

void tst_HostileModule::cleanup() {
    window_.reset();
    dialogs_ = nullptr;
    startFault_.clear();
    qunsetenv("HOSTILE_FAULT");
    std::fesetround(FE_TONEAREST);
}

void tst_HostileModule::registerHostile(const QByteArray& fault) {
    module_ = home_->filePath("hostile_module.so");
    QVERIFY(QFile::copy(QStringLiteral(FAULT_MODULE_DIR "/hostile_module.so"), module_));
    const rt::ComponentRegistrations registrations = rt::ComponentRegistrations::platform();
    registrations.registerModule(Strip, module_);
    registrations.registerModule(ImageList, module_);
    qputenv("HOSTILE_FAULT", fault);
}

void tst_HostileModule::start(const QByteArray& fault) {
    registerHostile(fault);
    auto scripted = std::make_unique<testing::ScriptedDialogs>();
    testing::ScriptedDialogs* dialogs = scripted.get();
    try {
        window_ = frmTabTest::create(rt::ComponentRegistry::platform(), std::move(scripted));
        window_->show();
    } catch (const hosting::RuntimeError& error) {
        startFault_ = error.description();
        window_.reset();
        return;
    }
    dialogs_ = dialogs;
    QCoreApplication::processEvents();
}

void tst_HostileModule::perform(Step step) {
    rt::Form& form = window_->form();
    QWidget* strip = form.control(QStringLiteral("tabTest")).widget();
    switch (step) {
    case Step::None:
        break;
    case Step::Rebuild:
        dynamic_cast<rt::CommandButton&>(form.control(QStringLiteral("cmdRebuild"))).click();
        break;
    case Step::AddTab:
        dynamic_cast<rt::CommandButton&>(form.control(QStringLiteral("cmdAddTab"))).click();
        break;
    case Step::ClickFirstTab:
        QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
        break;
    case Step::Resize:
        form.window()->resize(form.window()->size() + QSize(40, 30));
        break;
    case Step::Paint:
        strip->repaint();
        strip->repaint();
        break;
    }
    // Faults found inside an event are shown once it is over.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

QStringList tst_HostileModule::shownBoxes() const {
    QStringList prompts;
    for (const auto& shown : dialogs_->shown)
        prompts << QString(shown.prompt).replace(module_, QStringLiteral("%M"));
    return prompts;
}

void tst_HostileModule::creation_data() {
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<QString>("message"); // %M: the module file
    const QString from = "Cannot create \"" + Strip + "\" from \"%M\": ";
    // clang-format off
    QTest::newRow("static constructor throws") << QByteArray("static-throws")    << "ilsIcons: Cannot create \"" + ImageList + "\" from \"%M\": the module failed while it was loaded: the static constructor failed";
    QTest::newRow("widget() throws")           << QByteArray("widget-throws")    << "tabTest: " + from + "its widget() failed: no widget today";
    QTest::newRow("widget() is the parent")    << QByteArray("widget-is-parent") << "tabTest: " + from + "its widget() gave the window's own widget \"frmTabTest\", which cannot be placed inside itself";
    QTest::newRow("widget() is the window")    << QByteArray("widget-is-window") << "tabTest: " + from + "its widget() gave the window's own widget \"frmTabTest\", which cannot be placed inside itself";
    // clang-format on
}

void tst_HostileModule::creation() {
    QFETCH(QByteArray, fault);
    QFETCH(QString, message);
    start(fault);
    QVERIFY(!window_);
    QCOMPARE(startFault_.replace(module_, QStringLiteral("%M")), message);
}

void tst_HostileModule::calls_data() {
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<Step>("step");
    QTest::addColumn<QStringList>("boxes");
    // clang-format off
    QTest::newRow("a member throws 42")        << QByteArray("rebuild-throws-42")    << Step::Rebuild << QStringList{"TabStrip.Rebuild failed with something that is not an error and carries no description"};
    QTest::newRow("a member's empty error")    << QByteArray("rebuild-throws-empty") << Step::Rebuild << QStringList{"TabStrip.Rebuild failed without saying why"};
    QTest::newRow("a by-reference result")     << QByteArray("by-reference-result")  << Step::AddTab  << QStringList{"TabStrip.TabCount gave its result by reference, which a result may not be"};
    QTest::newRow("it deletes its widget")     << QByteArray("deletes-widget")       << Step::Rebuild << QStringList{};
    QTest::newRow("an event off the thread")   << QByteArray("event-off-thread")     << Step::Rebuild << QStringList{"tabTest raised its TabRightClick event from another thread than the window's; it was not handled"};
    QTest::newRow("events nested without end") << QByteArray("read-reenters")        << Step::ClickFirstTab << QStringList{"tabTest raised its TabClick event inside 64 others that it raised; it was not handled"};
    // clang-format on
}

void tst_HostileModule::calls() {
    QFETCH(QByteArray, fault);
    QFETCH(Step, step);
    QFETCH(QStringList, boxes);
    start(fault);
    QVERIFY2(window_, qPrintable(startFault_));
    QCOMPARE(shownBoxes(), QStringList{});
    perform(step);
    QCOMPARE(shownBoxes().join("\n"), boxes.join("\n"));
    // Still working: the window answers a command after the fault.
    QVERIFY(window_->form().window()->isVisible());
    perform(Step::Resize);
}

void tst_HostileModule::widgetEvents_data() {
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<Step>("step");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("after"); // what follows the cause
    // clang-format off
    QTest::newRow("paintEvent throws")      << QByteArray("paint-throws")  << Step::Paint         << "Paint"            << "; it is painted no more";
    QTest::newRow("mousePressEvent throws") << QByteArray("press-throws")  << Step::ClickFirstTab << "MouseButtonPress" << "";
    QTest::newRow("resizeEvent throws")     << QByteArray("resize-throws") << Step::Resize        << "Resize"           << "";
    QTest::newRow("showEvent throws")       << QByteArray("show-throws")   << Step::None          << "Show"             << "";
    QTest::newRow("moveEvent throws")       << QByteArray("move-throws")   << Step::Resize        << "Move"             << "";
    // clang-format on
}

void tst_HostileModule::widgetEvents() {
    QFETCH(QByteArray, fault);
    QFETCH(Step, step);
    QFETCH(QString, event);
    QFETCH(QString, after);
    start(fault);
    QVERIFY2(window_, qPrintable(startFault_));
    perform(step);
    const QStringList shown = shownBoxes();
    QVERIFY2(!shown.isEmpty(), "no box");
    const QString expected = "tabTest: \"" + Strip + "\" from \"%M\" failed in its widget's " +
                             event + " event: the widget's handler failed" + after;
    QCOMPARE(shown.first(), expected);
    // One box for a paint that keeps failing, however often it is asked to paint.
    if (fault == "paint-throws") {
        perform(Step::Paint);
        perform(Step::Resize);
        QCOMPARE(shownBoxes(), QStringList{expected});
    }
    QVERIFY(window_->form().window()->isVisible());
}

void tst_HostileModule::pictures_data() {
    QTest::addColumn<QByteArray>("fault");
    // clang-format off
    QTest::newRow("picture() throws")          << QByteArray("picture-throws");
    QTest::newRow("indexed, no colour table")  << QByteArray("picture-indexed");
    QTest::newRow("monochrome, with colours")  << QByteArray("picture-mono");
    // clang-format on
}

void tst_HostileModule::pictures() {
    // Our strip draws what it can and leaves a tab without a picture it cannot draw.
    QFETCH(QByteArray, fault);
    start(fault);
    QVERIFY2(window_, qPrintable(startFault_));
    QWidget* strip = window_->form().control(QStringLiteral("tabTest")).widget();
    const QImage shot = strip->grab().toImage();
    QVERIFY(!shot.isNull());
    QCOMPARE(shownBoxes(), QStringList{});
}

void tst_HostileModule::roundingModeOfAModule() {
    // The module leaves the rounding mode upward; halves still go to the even neighbour.
    start("fesetround");
    QVERIFY2(window_, qPrintable(startFault_));
    QCOMPARE(std::fegetround(), FE_UPWARD);
    QCOMPARE(hosting::toWholeInt32(2.5), 2);
    QCOMPARE(hosting::toWholeInt32(3.5), 4);
    QCOMPARE(hosting::toWholeInt32(-2.5), -2);
    QCOMPARE(hosting::toWholeInt16(0.5000000000000001), std::int16_t(1));
}

void tst_HostileModule::conformanceSuite_data() {
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<QString>("function"); // the one case run
    QTest::addColumn<QString>("said");     // in what the run prints
    // clang-format off
    QTest::newRow("a member throws 42")      << QByteArray("rebuild-throws-42")    << "styleReadBack"    << "an exception left the case: an int, 42, raised by strip Rebuild()";
    QTest::newRow("an empty error")          << QByteArray("rebuild-throws-empty") << "styleReadBack"    << "hosting::RuntimeError with an empty description, raised by strip Rebuild()";
    QTest::newRow("widget() changes")        << QByteArray("widget-changes")       << "mouseClickEvents" << "the component's widget() gave another widget than at its creation";
    QTest::newRow("a huge minimum size")     << QByteArray("huge-minimum")         << "mouseClickEvents" << "Totals:";
    QTest::newRow("paintEvent throws")       << QByteArray("paint-throws")         << "mouseClickEvents" << "FAIL!  : conformance::TabStripContract::mouseClickEvents(another tab) The component \"zphTabStrip.TabControl\" failed in its widget's Paint event: the widget's handler failed; it is painted no more";
    // clang-format on
}

void tst_HostileModule::conformanceSuite() {
    QFETCH(QByteArray, fault);
    QFETCH(QString, function);
    QFETCH(QString, said);
    registerHostile(fault);
    QProcess suite;
    suite.setProcessChannelMode(QProcess::MergedChannels);
    QStringList arguments{"--progid=" + Strip, function};
    suite.start(QStringLiteral(CONFORMANCE_SUITE), arguments);
    QVERIFY(suite.waitForStarted());
    // A hang is the fault this guards; the bound is no measure of speed.
    QVERIFY2(suite.waitForFinished(240000), "the suite hung");
    const QString output = QString::fromLocal8Bit(suite.readAll());
    QCOMPARE(suite.exitStatus(), QProcess::NormalExit);
    QVERIFY2(output.contains(said), qPrintable(output));
}

int main(int argc, char* argv[]) {
    rt::GuardedApplication application(argc, argv);
    tst_HostileModule test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hostile_module.moc"
