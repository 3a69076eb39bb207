// Every way that creating a component from a module can fail stops start-up with one
// message naming the ProgID, the file and the cause, and no window.
#include "app/startup.h"
#include "runtime/component_registry.h"
#include "tests/support/hostile_registration.h"
#include "tests/support/temporary_data_home.h"
#include "window/frmTabTest.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QtTest>

#include <unistd.h>

namespace {

// The ProgID is also the base name of the strip's registration file: hostileRegistration expects
// it at dataFolder() + "/zphTabStrip.TabControl.json".
const QString Strip = QStringLiteral("zphTabStrip.TabControl");
// FAULT_MODULE_DIR must be defined as a string literal when this is compiled, since QStringLiteral
// takes nothing else.
const QString FaultModules = QStringLiteral(FAULT_MODULE_DIR);

// Sees only what is visible. A widget that was built and left hidden passes here, which is why
// expectStartUpFault counts the widgets as well.
bool anyWindowShown() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            return true;
    return false;
}

// A failed QVERIFY returns from this helper alone, so the calling test is marked as failed but
// runs on. The file is closed on return, so its contents are on disk before start-up looks at
// them.
void writeFile(const QString& path, const QByteArray& contents) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(contents) == contents.size());
}

} // namespace

class tst_ModuleFaults : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each data row as well as before each test, so that no registration
    // or planted file carries over from one row to the next.
    void init();
    void faultStopsStartUp_data();
    void faultStopsStartUp();
    void unreadableModule();
    void nothingRegistered();
    void hostileRegistration_data();
    void hostileRegistration();
    void folderThatCannotBeFollowed();

private:
    // The user's data folder of this test alone; the system's holds nothing.
    std::unique_ptr<testing::TemporaryDataHome> home_;
    // Handed by nothingRegistered to a registry of its own. It lacks the "data" part of
    // dataFolder(), so anything placed here is not seen through the platform's registrations.
    QString userFolder() const { return home_->filePath("tabstrip-hosting/components"); }
    // Where the platform's registrations look for the user's.
    QString dataFolder() const { return home_->filePath("data/tabstrip-hosting/components"); }
    void expectStartUpFault(const rt::ComponentRegistry& registry, const QString& expected);
};

void tst_ModuleFaults::init() {
    home_ = std::make_unique<testing::TemporaryDataHome>();
    QVERIFY(home_->isValid());
}

// Runs the real start-up and holds it to one message, no window and no widget left behind. A
// failed check returns from here and not from the caller, so this has to stay the last step of a
// test.
void tst_ModuleFaults::expectStartUpFault(const rt::ComponentRegistry& registry,
                                          const QString& expected) {
    // Counted beforehand because the application may already own widgets; only the difference
    // tells what start-up left.
    const auto widgetsBefore = QApplication::allWidgets().size();
    QStringList faults;
    // The faults are gathered in a list, so that a second message fails the comparison below
    // instead of replacing the first.
    const auto window = app::startTester(registry, [&](const QString& f) { faults << f; });
    QVERIFY(!window);
    QCOMPARE(faults, QStringList{expected});
    QVERIFY(!anyWindowShown());
    // Catches controls that were built before the fault and never freed, even when they were never
    // shown.
    QCOMPARE(QApplication::allWidgets().size(), widgetsBefore);
}

// The rows run roughly in the order in which creation can fail: the path, the metadata, the
// loading, then the creating itself. Causes are compared whole, so a new wording in the host has
// to be repeated here.
void tst_ModuleFaults::faultStopsStartUp_data() {
    QTest::addColumn<QString>("module");   // registered for the strip's ProgID; %H: the temp folder
    QTest::addColumn<QByteArray>("write"); // written to the module path first, unless empty
    QTest::addColumn<QString>("cause");    // after "Cannot create "<ProgID>" from "<module>": "
    // clang-format off
    QTest::newRow("file missing")           << "%H/gone/zphTab.so" << QByteArray() << "the module file does not exist";
    // The temporary folder itself is registered: the path exists, so the cause must differ from
    // that of a missing file.
    QTest::newRow("path is a folder")       << "%H"                << QByteArray() << "the module path is not a file";
    QTest::newRow("text file")              << "%H/zphTab.so"      << QByteArray("not a module\n") << "the file is not a loadable module (it holds no Qt plugin metadata)";
    // This one is a real shared library, yet it gets the same cause as the text file, because both
    // are judged by their lack of plugin metadata.
    QTest::newRow("library, not a plugin")  << FaultModules + "/libnot_a_module.so" << QByteArray() << "the file is not a loadable module (it holds no Qt plugin metadata)";
    // The quoted interface comes from the plugin's metadata. Its constructor aborts, so creating
    // the plugin to find out would end the whole test run instead of failing one row.
    QTest::newRow("plugin of another kind") << FaultModules + "/other_kind_plugin.so" << QByteArray() << "the file is a Qt plugin but not a component module (its interface is \"org.example.ImageFilter/1\")";
    QTest::newRow("built for hosting version 1") << FaultModules + "/old_version_module.so" << QByteArray() << "the module was built for version 1 of the hosting interface; this host takes version 2";
    QTest::newRow("later hosting version")  << FaultModules + "/later_version_module.so" << QByteArray() << "the module was built for version 3 of the hosting interface; this host takes version 2";
    QTest::newRow("ProgID not offered")     << FaultModules + "/fault_other_progids.so" << QByteArray() << "the module does not offer this ProgID; it offers \"Fault.OtherStrip\", \"Fault.OtherList\"";
    // The part from "Cannot load library" on is the text of Qt and of the system's loader, so this
    // row depends on their wording and on the language of the messages.
    QTest::newRow("needs a missing library") << FaultModules + "/fault_needs_missing_library.so" << QByteArray() << "the module cannot be loaded: Cannot load library " + FaultModules + "/fault_needs_missing_library.so: (libmissing_dependency.so: cannot open shared object file: No such file or directory)";
    // The module's own description stands as the cause with nothing put before it, unlike the
    // exceptions in the next two rows.
    QTest::newRow("throws RuntimeError")    << FaultModules + "/fault_throws_runtime_error.so" << QByteArray() << "the licence of this strip has run out";
    QTest::newRow("throws std::exception")  << FaultModules + "/fault_throws_std_exception.so" << QByteArray() << "it failed with an exception: vector::reserve";
    // An int carries no text to pass on, so the message can only say what the exception is not.
    QTest::newRow("throws 42")              << FaultModules + "/fault_throws_int.so" << QByteArray() << "it failed with an exception that is not a std::exception";
    QTest::newRow("creates nothing")        << FaultModules + "/fault_creates_nothing.so" << QByteArray() << "it created no component";
    // clang-format on
}

// For the row "text file", "%H/zphTab.so" becomes a path in this row's temporary folder, the 13
// bytes are written there, and that path is both registered and expected in the message.
void tst_ModuleFaults::faultStopsStartUp() {
    QFETCH(QString, module);
    QFETCH(QByteArray, write);
    QFETCH(QString, cause);
    module.replace(QStringLiteral("%H"), home_->path());
    if (!write.isEmpty())
        writeFile(module, write);
    // The user's registration, as the registering command writes it, wins over ours.
    const rt::ComponentRegistrations registrations = rt::ComponentRegistrations::platform();
    registrations.registerModule(Strip, module);
    // Without this check a built-in registration that still won would leave the row testing the
    // wrong module.
    QCOMPARE(registrations.find(Strip)->modulePath, module);
    // The message names tabTest, so the image list, which is created before it, must have come
    // through without a fault.
    expectStartUpFault(rt::ComponentRegistry::platform(), "tabTest: Cannot create \"" + Strip +
                                                              "\" from \"" + module +
                                                              "\": " + cause);
}

void tst_ModuleFaults::nothingRegistered() {
    // A host without our registrations: only the user's folder, which is empty. The image
    // list comes first in the window.
    const rt::ComponentRegistry registry(
        rt::ComponentRegistrations({{userFolder(), rt::ComponentRegistrations::Origin::User}}));
    // Start-up stops at the first control that fails, so the strip, just as unregistered, is not
    // mentioned. One folder was given, hence one path in the brackets.
    expectStartUpFault(registry, "ilsIcons: Cannot create \"zphIml.zphImageList\": no module is "
                                 "registered for this ProgID (looked for \"" +
                                     userFolder() + "/zphIml.zphImageList.json\")");
}

void tst_ModuleFaults::hostileRegistration_data() {
    // The shared helper has to supply columns named "planted" and "cause", since the test fetches
    // them by these names.
    testing::addHostileRegistrationColumns();
}

void tst_ModuleFaults::hostileRegistration() {
    // A registration that is there but unusable stops start-up, saying why; the
    // built-in one behind it must not win in silence.
    QFETCH(testing::Planted, planted);
    QFETCH(QString, cause);
    // Planted in dataFolder() and not in userFolder(), because the registry below is the
    // platform's.
    QVERIFY(testing::plantRegistration(planted, dataFolder(), Strip));
    expectStartUpFault(rt::ComponentRegistry::platform(),
                       "tabTest: Cannot create \"" + Strip + "\": its registration \"" +
                           dataFolder() + "/" + Strip + ".json\" is not usable: " + cause);
}

void tst_ModuleFaults::folderThatCannotBeFollowed() {
    // The user's data folder is a link to itself: nothing in it can be looked at.
    const QString data = home_->filePath("data");
    // The link's target is its own path, so resolving it never ends and the system gives up with
    // the error quoted below. Linking fails if "data" already exists, so this relies on the fresh
    // folder from init().
    QVERIFY(QFile::link(data, data));
    expectStartUpFault(rt::ComponentRegistry::platform(),
                       "ilsIcons: Cannot create \"zphIml.zphImageList\": its registration \"" +
                           dataFolder() +
                           "/zphIml.zphImageList.json\" is not usable: it cannot be looked at: "
                           "Too many levels of symbolic links");
}

// The copied module would otherwise fail with "it created no component", so the expected cause
// shows that the host stopped at reading the file.
void tst_ModuleFaults::unreadableModule() {
    if (::geteuid() == 0)
        QSKIP("root reads every file");
    const QString module = home_->filePath("zphTab.so");
    // A copy, so that the change of permissions does not touch the built module that
    // faultStopsStartUp also loads.
    QVERIFY(QFile::copy(FaultModules + "/fault_creates_nothing.so", module));
    QVERIFY(QFile::setPermissions(module, QFileDevice::WriteOwner));
    rt::ComponentRegistrations::platform().registerModule(Strip, module);
    expectStartUpFault(rt::ComponentRegistry::platform(),
                       "tabTest: Cannot create \"" + Strip + "\" from \"" + module +
                           "\": the module file cannot be read: Permission denied");
}

// Start-up builds widgets, so the test needs the QApplication that this macro creates when Qt
// Widgets is in use.
QTEST_MAIN(tst_ModuleFaults)
#include "tst_module_faults.moc"
