/*
 * Checks how a form hosts a component: which calls the container answers itself and which it
 * passes on, when focus events are raised, and what becomes of errors thrown in handlers or during
 * creation. Before a test function or data row runs, init() builds a form from the sample
 * description with a recording component as hostFake and scripted dialogs in place of message
 * boxes. A test then drives the form through the object(), raise() or click() calls and compares
 * what the component, the handlers or the dialogs recorded. The tests about lifetime build forms
 * of their own and count live components instead.
 */
#include "hosting/container_members.h"
#include "hosting/runtime_error.h"
#include "runtime/form.h"
#include "tests/runtime/sample_form.h"
#include "tests/support/error_of.h"
#include "tests/support/recording_component.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <stdexcept>

using testing::errorOf;

namespace {

// A component that says when it goes, to prove the window deletes it.
class CountedComponent final : public hosting::Component {
public:
    // The widget is a child of the site's parent, yet this object deletes it too, so the order of
    // destruction matters. The counter is held by reference and must outlive the component.
    explicit CountedComponent(const hosting::ComponentSite& site, int& alive)
        : alive_(alive), widget_(new QWidget(site.parent)) {
        ++alive_;
        widget_->setFocusPolicy(Qt::StrongFocus);
    }
    // The component has to go before its parent deletes its children: widget_ is a raw pointer
    // that would not notice, and the delete here would be a second one. In the right order the
    // dying widget takes itself off its parent's list.
    ~CountedComponent() override {
        --alive_;
        delete widget_;
    }
    hosting::Variant invoke(hosting::DispId, hosting::InvokeKind,
                            std::span<const hosting::Variant>) override {
        return {};
    }
    QWidget* widget() const override { return widget_; }

private:
    int& alive_;
    QWidget* widget_;
};

} // namespace

// Hosting: the container members, the focus events, event delivery and the handling
// of errors that escape a handler.
class tst_Hosting : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void containerMembers_data();
    void containerMembers();
    void otherMembersReachTheComponent();
    void focusEvents();
    void componentEvents();
    void escapingErrors_data();
    void escapingErrors();
    void errorWhileShowingAnother();
    void failedCreation_data();
    void failedCreation();
    void componentsGoWithTheWindow();

private:
    testing::RecordingComponent& fake() const;

    // Qt Test runs all test functions on one object, so the registry is carried from test to test,
    // while the form is made anew. Being declared before form_, it is also destroyed after it.
    rt::ComponentRegistry registry_;
    std::unique_ptr<rt::Form> form_;
    // Not owned: the dialogs are handed to the form, so this may be used only between init() and
    // cleanup().
    testing::ScriptedDialogs* dialogs_ = nullptr;
};

void tst_Hosting::init() {
    // The classes must be registered before the form is created, since creation looks up the
    // ProgIDs of the hosted controls.
    testing::registerFake(registry_);
    auto dialogs = std::make_unique<testing::ScriptedDialogs>();
    // Taken before the move, which leaves the unique_ptr null.
    dialogs_ = dialogs.get();
    form_ = rt::Form::create(testing::sampleForm(), registry_, std::move(dialogs));
}

void tst_Hosting::cleanup() {
    form_.reset();
}

// The cast is unchecked. It holds because init() builds hostFake from the recording class; forms
// with another class under that name are kept in local variables and never reach this method.
testing::RecordingComponent& tst_Hosting::fake() const {
    return static_cast<testing::RecordingComponent&>(
        *form_->control<rt::HostedComponent>("hostFake").component());
}

void tst_Hosting::containerMembers_data() {
    using hosting::Variant;
    QTest::addColumn<QVector<Variant>>("moveArguments");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QVector<float>>("place");

    // The place hostFake has before any Move, in units of 15 to the pixel: the widget starts at 8,
    // 8 and is 409 by 221 pixels. Rows that expect an error expect this place untouched.
    const QVector<float> stored{120, 120, 6135, 3315};
    // The height 0.5 rounds to 0 pixels on the widget but must still read back as 0.5, so the
    // place cannot be derived from the widget's geometry.
    QTest::newRow("four singles") << QVector<Variant>{Variant::r4(120), Variant::r4(240),
                                                      Variant::r4(6285), Variant::r4(0.5f)}
                                  << "" << QVector<float>{120, 240, 6285, 0.5f};
    // Numbers of other types and numeric text are converted to singles. 45.25 has an exact float
    // value, so the comparison needs no tolerance.
    QTest::newRow("other number types")
        << QVector<Variant>{Variant::i2(15), Variant::i4(30), Variant::r8(45.25),
                            Variant::text(QStringLiteral("60"))}
        << "" << QVector<float>{15, 30, 45.25f, 60};
    QTest::newRow("left only") << QVector<Variant>{Variant::r4(0)} << ""
                               << QVector<float>{0, 120, 6135, 3315};
    // Zero is the least width allowed. The height of 10 is two thirds of a pixel and rounds up to
    // 1.
    QTest::newRow("zero width") << QVector<Variant>{Variant::r4(120), Variant::r4(120),
                                                    Variant::r4(0), Variant::r4(10)}
                                << "" << QVector<float>{120, 120, 0, 10};
    QTest::newRow("negative width")
        << QVector<Variant>{Variant::r4(120), Variant::r4(120), Variant::r4(-240), Variant::r4(10)}
        << "Invalid property value" << stored;
    // The first argument is valid, yet Left must stay 120: a bad argument later in the list leaves
    // nothing half applied.
    QTest::newRow("not a number") << QVector<Variant>{Variant::r4(1),
                                                      Variant::text(QStringLiteral("x"))}
                                  << "Type mismatch" << stored;
    QTest::newRow("five arguments")
        << QVector<Variant>(5, Variant::r4(1))
        << "Move: wrong number of arguments: 5 given, 1 to 4 expected" << stored;
}

void tst_Hosting::containerMembers() {
    namespace M = hosting::ContainerMember;
    QFETCH(QVector<hosting::Variant>, moveArguments);
    QFETCH(QString, error);
    QFETCH(QVector<float>, place);
    const std::shared_ptr<hosting::Dispatch> object =
        form_->control<rt::HostedComponent>("hostFake").object();

    const std::span<const hosting::Variant> args(moveArguments.constData(), moveArguments.size());
    // Rows without an error hold an empty string, which is what errorOf must give when the call
    // succeeds.
    QCOMPARE(errorOf([&] { object->invoke(M::Move, hosting::InvokeKind::Method, args); }), error);

    QVector<float> read;
    for (hosting::DispId id : {M::Left, M::Top, M::Width, M::Height}) {
        const hosting::Variant value = object->get(id);
        // The type read back is a single whatever type was passed to Move, for instance the i2 of
        // 15.
        QCOMPARE(value.typeName(), QStringLiteral("VT_R4"));
        read << value.toFloat();
    }
    QCOMPARE(read, place);
    QWidget* widget = form_->control("hostFake").widget();
    QCOMPARE(widget->geometry(), QRect(qRound(place[0] / 15), qRound(place[1] / 15),
                                       qRound(place[2] / 15), qRound(place[3] / 15)));
    // The container answers these itself: the component never hears of them.
    QVERIFY(fake().calls().empty());
}

void tst_Hosting::otherMembersReachTheComponent() {
    const auto object = form_->control<rt::HostedComponent>("hostFake").object();
    fake().setValue(0x68030001, hosting::Variant::i4(6));
    QCOMPARE(object->get(0x68030001).toInt32(), 6);
    object->put(0x68030002, hosting::Variant::boolean(true));
    // Compared before the failing call below, which would otherwise be expected here too. Priming
    // the fake with setValue leaves no entry.
    QCOMPARE(fake().callLines(), (QStringList{"get 0x68030001", "put 0x68030002 (VT_BOOL True)"}));
    fake().failOn(0x68030003, QStringLiteral("Invalid tab index"));
    QCOMPARE(errorOf([&] { object->call(0x68030003); }), QStringLiteral("Invalid tab index"));

    // Visible belongs to the container, so the change must show both on the form's control and
    // through the object.
    object->put(hosting::ContainerMember::Visible, hosting::Variant::boolean(false));
    QVERIFY(!form_->control("hostFake").visible());
    QCOMPARE(object->get(hosting::ContainerMember::Visible).toBool(), false);
}

void tst_Hosting::focusEvents() {
    auto& host = form_->control<rt::HostedComponent>("hostFake");
    QStringList events;
    host.onEvent(hosting::ContainerEvent::GotFocus, [&](std::span<const hosting::Variant> args) {
        events << QStringLiteral("GotFocus %1").arg(args.size());
    });
    host.onEvent(hosting::ContainerEvent::LostFocus, [&](std::span<const hosting::Variant> args) {
        events << QStringLiteral("LostFocus %1").arg(args.size());
    });
    form_->show();
    form_->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_->window()));
    QCOMPARE(QApplication::focusWidget(), form_->control("picLog").widget());
    // The first focus goes to picLog, so showing the form must raise nothing for the component.
    QVERIFY(events.isEmpty());

    // Into the component: by Tab from the last stop before it, and by its own child.
    form_->control("lstLog").widget()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), host.widget());
    auto* child = new QLineEdit(host.widget());
    child->show();
    // Moving from the component's widget to a child of it stays inside the component, so neither
    // event is raised; the list below has a single GotFocus for both steps.
    child->setFocus();
    // Out of it, and once more in through SetFocus.
    form_->control("picLog").widget()->setFocus();
    host.object()->call(hosting::ContainerMember::SetFocus);
    QCOMPARE(events, (QStringList{"GotFocus 0", "LostFocus 0", "GotFocus 0"}));

    // A box of another window taking the focus for a while is no move in this one.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    form_->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_->window()));
    // Losing and regaining the window's activation would make this 5 if it counted as leaving and
    // entering.
    QCOMPARE(events.size(), 3);
}

void tst_Hosting::componentEvents() {
    auto& host = form_->control<rt::HostedComponent>("hostFake");
    QStringList seen;
    constexpr hosting::DispId beforeClick = 1;
    host.onEvent(beforeClick, [&](std::span<const hosting::Variant> args) {
        seen << QStringLiteral("%1 %2").arg(args[0].toInt32()).arg(args[1].typeName());
    });
    hosting::Variant cancel = hosting::Variant::boolean(false);
    fake().raise(beforeClick, {hosting::Variant::i4(3), hosting::Variant::byRef(cancel)});
    // An event without a handler goes nowhere.
    fake().raise(2, {});
    // The second argument must arrive still marked as a reference, not flattened to a plain
    // VT_BOOL.
    QCOMPARE(seen, QStringList{"3 VT_BYREF|VT_BOOL"});
}

void tst_Hosting::escapingErrors_data() {
    // The rows wrap their lambdas in std::function explicitly because the type streamed in has to
    // match the column's type; a bare lambda has a type of its own.
    QTest::addColumn<std::function<void()>>("failing");
    QTest::addColumn<QString>("shown");
    QTest::newRow("runtime error")
        << std::function<void()>([] { throw hosting::RuntimeError(QStringLiteral("Overflow")); })
        << "Overflow";
    QTest::newRow("standard exception")
        << std::function<void()>([] { throw std::out_of_range("index 9"); }) << "index 9";
    QTest::newRow("markup stays text")
        << std::function<void()>([] { throw hosting::RuntimeError(QStringLiteral("<b>x</b>")); })
        << "<b>x</b>";
    // Thrown by a component that keeps no rules: it used to end the program.
    QTest::newRow("not an exception class")
        << std::function<void()>([] { throw 42; })
        << "Something that is not an error was thrown; it carries no description";
    // It used to show an empty box.
    QTest::newRow("empty description")
        << std::function<void()>([] { throw hosting::RuntimeError(QString()); })
        << "An error was raised without a description";
}

void tst_Hosting::escapingErrors() {
    QFETCH(std::function<void()>, failing);
    QFETCH(QString, shown);
    auto& host = form_->control<rt::HostedComponent>("hostFake");
    auto& button = form_->control<rt::CommandButton>("cmdAdd");
    auto& box = form_->control<rt::CheckBox>("chkFirst");
    QStringList steps;
    // Three ways into a handler: a component event, a button click, a value set in code
    // inside another handler; after each error the code around it goes on.
    host.onEvent(7, [&](std::span<const hosting::Variant>) { failing(); });
    box.onClick([&] { failing(); });
    // One click gives two errors. Setting the check box runs its handler, whose error is shown
    // before setValue returns, so the step is still recorded; then this handler fails itself. With
    // the component event before it, that makes three boxes.
    button.onClick([&] {
        box.setValue(1);
        steps << QStringLiteral("after the set");
        failing();
    });
    fake().raise(7);
    steps << QStringLiteral("after the event");
    button.click();
    steps << QStringLiteral("after the click");
    QCOMPARE(steps, (QStringList{"after the event", "after the set", "after the click"}));
    QCOMPARE(dialogs_->shown.size(), std::size_t(3));
    // Within this loop box is a dialog that was shown and hides the check box of the same name.
    for (const auto& box : dialogs_->shown) {
        QCOMPARE(box.prompt, shown);
        QCOMPARE(box.flags, 16);
    }
}

void tst_Hosting::errorWhileShowingAnother() {
    auto& button = form_->control<rt::CommandButton>("cmdAdd");
    button.onClick([] { throw hosting::RuntimeError(QStringLiteral("first")); });
    // While the box is open its event loop runs other handlers; one that fails too gets
    // its box once the first has closed, never on top of it. It used to be lost to the
    // warning output.
    int opened = 0;
    bool open = false;
    bool stacked = false;
    // Runs while a box counts as open. The first time it delivers a second failing handler: were
    // that error shown at once, this function would be entered again with open still true and
    // stacked would be set. Queued properly, the second box finds open false again.
    dialogs_->onShow = [&] {
        stacked = stacked || open;
        open = true;
        if (opened++ == 0)
            form_->deliver([] { throw hosting::RuntimeError(QStringLiteral("second")); });
        open = false;
    };
    button.click();
    QVERIFY2(!stacked, "a second box opened while the first was open");
    QCOMPARE(dialogs_->shown.size(), std::size_t(2));
    QCOMPARE(dialogs_->shown[0].prompt, QStringLiteral("first"));
    QCOMPARE(dialogs_->shown[1].prompt, QStringLiteral("second"));
    QCOMPARE(dialogs_->shown[1].flags, 16);
    // Afterwards errors are shown at once again.
    button.click();
    // By now opened is 2, so this box triggers no further error and exactly one is added.
    QCOMPARE(dialogs_->shown.size(), std::size_t(3));
}

void tst_Hosting::failedCreation_data() {
    QTest::addColumn<QString>("progId");
    QTest::addColumn<QString>("message");
    // The message is built up from the control's name, the ProgID and then the cause, here the
    // text thrown by the factory.
    QTest::newRow("refused settings")
        << "test.Refusing"
        << "hostFake: Cannot create \"test.Refusing\": the images are 3 bytes short";
    QTest::newRow("unknown class")
        << "test.Missing"
        << "hostFake: Cannot create \"test.Missing\": no module is registered for this ProgID";
}

void tst_Hosting::failedCreation() {
    QFETCH(QString, progId);
    QFETCH(QString, message);
    int alive = 0;
    registry_.registerClass(
        QStringLiteral("test.Counted"),
        [&](const hosting::StoredSettings&, const hosting::ComponentSite& site) {
            return std::make_shared<CountedComponent>(site, alive);
        });
    // The return type is spelled out because a body that only throws would be deduced as void.
    registry_.registerClass(
        QStringLiteral("test.Refusing"),
        [](const hosting::StoredSettings&,
           const hosting::ComponentSite&) -> std::shared_ptr<hosting::Component> {
            throw hosting::RuntimeError(QStringLiteral("the images are 3 bytes short"));
        });
    rt::FormDescription description = testing::sampleForm();
    // One component made before the failing one must go again.
    rt::ControlDescription counted = description.controls.back();
    counted.name = QStringLiteral("hostCounted");
    counted.progId = QStringLiteral("test.Counted");
    description.controls.back().progId = progId;
    description.controls.insert(description.controls.end() - 1, counted);

    // A half-built window left behind by the failure would show up as an extra top-level widget.
    const int windowsBefore = int(QApplication::topLevelWidgets().size());
    QCOMPARE(errorOf([&] { rt::Form::create(description, registry_); }), message);
    QCOMPARE(alive, 0);
    QCOMPARE(int(QApplication::topLevelWidgets().size()), windowsBefore);
}

void tst_Hosting::componentsGoWithTheWindow() {
    int alive = 0;
    registry_.registerClass(
        QStringLiteral("test.Counted"),
        [&](const hosting::StoredSettings&, const hosting::ComponentSite& site) {
            return std::make_shared<CountedComponent>(site, alive);
        });
    rt::FormDescription description = testing::sampleForm();
    // The last control of the sample form is hostFake, the name looked up below.
    description.controls.back().progId = QStringLiteral("test.Counted");
    auto form = rt::Form::create(description, registry_);
    QCOMPARE(alive, 1);
    // Held past the form's end on purpose: it must neither keep the component alive nor reach into
    // it afterwards, but answer with an error.
    std::shared_ptr<hosting::Dispatch> kept =
        form->control<rt::HostedComponent>("hostFake").object();
    form->show();
    form.reset();
    // The extender a caller kept no longer holds the component up.
    QCOMPARE(alive, 0);
    QCOMPARE(errorOf([&] { kept->get(hosting::ContainerMember::Left); }),
             QStringLiteral("The component is no longer there"));
}

QTEST_MAIN(tst_Hosting)
#include "tst_hosting.moc"
