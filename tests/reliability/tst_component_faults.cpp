// A component that fails badly: throws something that is no exception class, or an
// error with no text. Every place that catches a component's failure shows it as an
// error that names the member, and nothing reaches Qt's event loop.
#include "components/tab_strip.h"
#include "controls/tabstrip/tab_strip_component.h"
#include "controls/tabstrip/tab_strip_widget.h"
#include "hosting/runtime_error.h"
#include "hosting/tab_strip_contract.h"
#include "tests/support/error_of.h"
#include "tests/window/window_fixture.h"
#include "window/frm_tab_test_description.h"

#include <QTest>

#include <functional>

namespace {

using testing::FakeWindow;
using testing::RecordingComponent;
namespace Id = components::TabStripId;

enum class Thrown { NotAnError, EmptyError };
enum class Step { AddTab, RemoveTab, TabClick, Layout };

hosting::Variant throwing(Thrown thrown) {
    if (thrown == Thrown::NotAnError)
        throw 42;
    throw hosting::RuntimeError(QString());
}

// Runs the step the way a user brings it about.
void perform(FakeWindow& w, Step step) {
    switch (step) {
    case Step::AddTab:
        w.control<rt::CommandButton>("cmdAddTab").click();
        break;
    case Step::RemoveTab:
        w.dialogs->inputAnswers.push_back(QStringLiteral("2"));
        w.control<rt::CommandButton>("cmdRemoveTab").click();
        break;
    case Step::TabClick:
        w.strip().raise(components::TabStripEvent::TabClick, {hosting::Variant::i4(1)});
        break;
    case Step::Layout:
        w.window->form().resizeClient(9000, 7000);
        break;
    }
}

// A sink that fails in the strip's face when it raises an event.
class ThrowingSink final : public hosting::EventSink {
public:
    void raiseEvent(hosting::DispId, std::span<const hosting::Variant>) override {
        ++raised;
        throw 42;
    }
    int raised = 0;
};

} // namespace

Q_DECLARE_METATYPE(Thrown)
Q_DECLARE_METATYPE(Step)

class tst_ComponentFaults : public QObject {
    Q_OBJECT
private slots:
    void failureShown_data();
    void failureShown();
    void layoutGoesOnPastAnyFailure();
    void throwingFactory();
    void throwingEventSink();
};

void tst_ComponentFaults::failureShown_data() {
    QTest::addColumn<int>("member");
    QTest::addColumn<Thrown>("thrown");
    QTest::addColumn<Step>("step");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("shown");
    const QString notAnError = QStringLiteral(" failed with something that is not an error");
    const QString noText = QStringLiteral(" failed without saying why");
    // Add Tab has no trap: the runtime's error box (16). Remove Tab's trap: a warning (48).
    // clang-format off
    QTest::newRow("AddTab throws 42")        << int(Id::AddTab)    << Thrown::NotAnError << Step::AddTab    << 16 << "TabStrip.AddTab" + notAnError;
    QTest::newRow("AddTab, no text")         << int(Id::AddTab)    << Thrown::EmptyError << Step::AddTab    << 16 << "TabStrip.AddTab" + noText;
    QTest::newRow("RemoveTab throws 42")     << int(Id::RemoveTab) << Thrown::NotAnError << Step::RemoveTab << 48 << "TabStrip.RemoveTab" + notAnError;
    QTest::newRow("RemoveTab, no text")      << int(Id::RemoveTab) << Thrown::EmptyError << Step::RemoveTab << 48 << "TabStrip.RemoveTab" + noText;
    QTest::newRow("TabText in TabClick, 42") << int(Id::TabText)   << Thrown::NotAnError << Step::TabClick  << 16 << "TabStrip.TabText" + notAnError;
    QTest::newRow("TabKey in TabClick")      << int(Id::TabKey)    << Thrown::EmptyError << Step::TabClick  << 16 << "TabStrip.TabKey" + noText;
    // clang-format on
}

void tst_ComponentFaults::failureShown() {
    QFETCH(int, member);
    QFETCH(Thrown, thrown);
    QFETCH(Step, step);
    QFETCH(int, flags);
    QFETCH(QString, shown);
    FakeWindow w;
    w.window->show();
    w.strip().setValue(Id::TabCount, hosting::Variant::i4(6));
    w.strip().setAnswer(member,
                        [thrown](std::span<const hosting::Variant>) { return throwing(thrown); });
    w.dialogs->shown.clear();
    perform(w, step);
    std::vector<testing::ScriptedDialogs::Shown> boxes;
    for (const auto& box : w.dialogs->shown)
        if (box.kind == QStringLiteral("message"))
            boxes.push_back(box);
    QCOMPARE(boxes.size(), std::size_t(1));
    QVERIFY2(boxes[0].prompt.startsWith(shown), qPrintable(boxes[0].prompt));
    QCOMPARE(boxes[0].flags, flags);
    // The window goes on: the next command runs as usual.
    w.strip().setAnswer(member, {});
    w.dialogs->shown.clear();
    w.control<rt::CommandButton>("cmdRemoveAll").click();
    QCOMPARE(w.dialogs->shown.size(), std::size_t(1));
}

void tst_ComponentFaults::layoutGoesOnPastAnyFailure() {
    // The layout skips a failing statement whatever it threw, and shows nothing.
    FakeWindow w;
    w.window->show();
    w.strip().setAnswer(Id::ClientHeight,
                        [](std::span<const hosting::Variant>) -> hosting::Variant { throw 42; });
    w.strip().clearCalls();
    w.dialogs->shown.clear();
    w.window->form().resizeClient(9000, 7000);
    QVERIFY(w.dialogs->shown.empty());
    // Both panels are still placed after the failed read: ClientLeft is read for each.
    int clientLeftReads = 0;
    for (const auto& call : w.strip().calls())
        clientLeftReads += call.id == Id::ClientLeft;
    QCOMPARE(clientLeftReads, 2);
}

void tst_ComponentFaults::throwingFactory() {
    rt::ComponentRegistry registry;
    testing::RecordingRegistration fakes;
    fakes.registerIn(registry);
    registry.registerClass(QString::fromLatin1(components::TabStripProgId),
                           [](const hosting::StoredSettings&, const hosting::ComponentSite&)
                               -> std::shared_ptr<hosting::Component> { throw 42; });
    const QString error = testing::errorOf(
        [&] { frmTabTest::create(registry, std::make_unique<testing::ScriptedDialogs>()); });
    // It names the control, the class and what went wrong, and the process goes on.
    QVERIFY2(error.contains(QStringLiteral("tabTest")) &&
                 error.contains(QString::fromLatin1(components::TabStripProgId)) &&
                 error.contains(QStringLiteral("exception")),
             qPrintable(error));
}

void tst_ComponentFaults::throwingEventSink() {
    // The strip's last resort when raising an event: a host whose sink throws anything
    // leaves the strip working.
    ThrowingSink sink;
    QWidget parent;
    const auto component =
        controls::TabStripComponent::create(window::tabStripStoredSettings(), {&parent, &sink});
    component->call(hosting::TabStripMember::AddTab,
                    {hosting::Variant::text(QStringLiteral("A")), hosting::Variant::i4(0),
                     hosting::Variant::i2(-1), hosting::Variant::text(QStringLiteral("A"))});
    auto* strip = static_cast<controls::TabStripComponent*>(component.get())->stripWidget();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not an error")));
    strip->clickTab(0);
    QVERIFY(sink.raised > 0);
    QCOMPARE(component->get(hosting::TabStripMember::TabCount).toInt32(), 1);
}

QTEST_MAIN(tst_ComponentFaults)
#include "tst_component_faults.moc"
