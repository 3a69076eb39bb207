// The lines the tester prints at start-up about the modules that registrations of the
// user's or the system's chose in place of the built-in ones.
#include "app/loaded_modules.h"
#include "runtime/component_registry.h"
#include "window/frm_tab_test_description.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Origin = rt::ComponentRegistrations::Origin;

const QString Strip = QStringLiteral("zphTabStrip.TabControl");
const QString Images = QStringLiteral("zphIml.zphImageList");

// The same word serves as the folder's name on disk, as part of the module path and as the origin
// in the expected line.
QString folderName(Origin origin) {
    return rt::ComponentRegistrations::originName(origin);
}

// A module path that tells which folder registered it; the lines only name it.
QString modulePath(const QString& root, Origin origin, const QString& progId) {
    return root + QStringLiteral("/modules/") + folderName(origin) + QLatin1Char('-') + progId +
           QStringLiteral(".so");
}

} // namespace

// The first test builds its own registration folders, one set for each data row. The second uses
// the platform's folder search, steered by environment variables.
class tst_LoadedModules : public QObject {
    Q_OBJECT
private slots:
    void linesName_data();
    void linesName();
    void builtInFolderOnTheSystemPath();
};

// The first four columns tell what is set up, the last what must be printed. The built-in
// registrations of both components are present in every row, so an empty expectation means that
// nothing is said about them.
void tst_LoadedModules::linesName_data() {
    QTest::addColumn<QStringList>("user");
    QTest::addColumn<QStringList>("system");
    QTest::addColumn<QStringList>("factories");
    QTest::addColumn<QStringList>("damaged"); // user registrations that are not JSON
    // "ProgID@origin" of each line, in the order of the window's description
    QTest::addColumn<QStringList>("expected");
    const QStringList none;
    const QString stripUser = Strip + QStringLiteral("@user");
    const QString stripSystem = Strip + QStringLiteral("@system");
    const QString imagesUser = Images + QStringLiteral("@user");
    const QString imagesSystem = Images + QStringLiteral("@system");
    // clang-format off
    QTest::newRow("built-in only")          << none            << none            << none           << none            << none;
    QTest::newRow("user's strip")           << QStringList{Strip} << none         << none           << none            << QStringList{stripUser};
    QTest::newRow("system's image list")    << none            << QStringList{Images} << none       << none            << QStringList{imagesSystem};
    // Both folders register the strip; only the user's line may appear.
    QTest::newRow("user's over system's")   << QStringList{Strip} << QStringList{Strip} << none     << none            << QStringList{stripUser};
    // The image list comes first because the lines follow the window's description, not the order
    // of the folders.
    QTest::newRow("both, two folders")      << QStringList{Images} << QStringList{Strip} << none    << none            << QStringList{imagesUser, stripSystem};
    // A class registered in the program takes the place of the user's module, so there is no
    // module to report.
    QTest::newRow("a factory serves it")    << QStringList{Strip} << none         << QStringList{Strip} << none        << none;
    // The broken file must not produce a line that claims a module was chosen.
    QTest::newRow("unreadable is a fault")  << none            << none            << none           << QStringList{Strip} << none;
    // The window's description does not use this ProgID, so its registration is of no interest.
    QTest::newRow("another ProgID")         << QStringList{QStringLiteral("Vendor.TabControl")} << none << none << none << none;
    // clang-format on
}

// Writes the registrations of one row into a temporary folder, builds a registry over them and
// compares the printed lines with those put together from the short "ProgID@origin" entries.
void tst_LoadedModules::linesName() {
    QFETCH(QStringList, user);
    QFETCH(QStringList, system);
    QFETCH(QStringList, factories);
    QFETCH(QStringList, damaged);
    QFETCH(QStringList, expected);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const auto folder = [&](Origin origin) { return root.filePath(folderName(origin)); };
    // QVERIFY returns from this lambda only: after a failed write the test is marked as failed,
    // but the rest of linesName() still runs.
    const auto write = [&](Origin origin, const QString& progId, const QByteArray& text) {
        QVERIFY(QDir().mkpath(folder(origin)));
        QFile file(rt::ComponentRegistrations::registrationFile(folder(origin), progId));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(text) == text.size());
    };
    const auto registerIn = [&](Origin origin, const QString& progId) {
        // The module it names is never created, so the lines have to come from the registrations
        // alone, without loading anything.
        const QString json = QStringLiteral(R"({ "progId": "%1", "module": "%2" })")
                                 .arg(progId, modulePath(root.path(), origin, progId));
        write(origin, progId, json.toUtf8());
    };
    for (const QString& progId : user)
        registerIn(Origin::User, progId);
    for (const QString& progId : system)
        registerIn(Origin::System, progId);
    // Uses the same file name as a valid user registration would, so a ProgID listed in both
    // columns would end up damaged.
    for (const QString& progId : damaged)
        write(Origin::User, progId, "not a registration");
    // The built-in folder registers both, as it does beside the executable.
    registerIn(Origin::BuiltIn, Strip);
    registerIn(Origin::BuiltIn, Images);

    // Listed from the user's folder to the built-in one, the order of precedence that the rows
    // expect.
    rt::ComponentRegistry registry(rt::ComponentRegistrations({
        {folder(Origin::User), Origin::User},
        {folder(Origin::System), Origin::System},
        {folder(Origin::BuiltIn), Origin::BuiltIn},
    }));
    // The factory only has to be registered; it makes no component and returns null.
    for (const QString& progId : factories)
        registry.registerClass(progId,
                               [](const hosting::StoredSettings&, const hosting::ComponentSite&) {
                                   return std::shared_ptr<hosting::Component>();
                               });

    QStringList want;
    // Splits at '@': the part before it is the ProgID, the part after it the origin. Anything but
    // "user" is taken as the system's.
    for (const QString& entry : expected) {
        const QString progId = entry.section(QLatin1Char('@'), 0, 0);
        const Origin origin = entry.section(QLatin1Char('@'), 1) == QLatin1String("user")
                                  ? Origin::User
                                  : Origin::System;
        // All four values go in with one arg() call, so a percent sign in a temporary path is not
        // read as a place marker.
        want << QStringLiteral("\"%1\" is served by \"%2\", as the %3 registration \"%4\" says")
                    .arg(progId, modulePath(root.path(), origin, progId), folderName(origin),
                         rt::ComponentRegistrations::registrationFile(folder(origin), progId));
    }
    const QStringList lines = app::loadedModuleLines(registry, window::frmTabTestDescription());
    // Comparing whole lists checks the order and the number of lines as well as their text.
    QCOMPARE(lines, want);
}

// Installed under /usr, the built-in registrations sit in a folder of XDG_DATA_DIRS:
// they are still the built-in ones, and the tester prints no line for them.
void tst_LoadedModules::builtInFolderOnTheSystemPath() {
    // An empty home folder keeps registrations of the user who runs the test out of the result.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    // cleanPath removes the "..", because the path is compared as text with the registry's folders
    // further down.
    const QString share = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share");
    const QString builtIn = share + QStringLiteral("/tabstrip-hosting/components");
    // The test relies on registrations lying in ../share beside the executable's folder; without
    // them an empty list of lines would prove nothing.
    QVERIFY2(QFile::exists(rt::ComponentRegistrations::registrationFile(builtIn, Strip)),
             qPrintable(builtIn));
    // Both variables must be set before platform() looks for the folders. They are not put back,
    // so a test added after this one would run with them too.
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    // The first entry names a folder that does not exist, so the built-in folder is not simply the
    // first on the path.
    qputenv("XDG_DATA_DIRS", QFile::encodeName(home.filePath("none") + ":" + share));

    const rt::ComponentRegistrations registrations = rt::ComponentRegistrations::platform();
    int seen = 0;
    for (const rt::ComponentRegistrations::Folder& folder : registrations.folders())
        if (folder.path == builtIn) {
            ++seen;
            QCOMPARE(int(folder.origin), int(Origin::BuiltIn));
        }
    // Exactly one: the folder must be found, and must not be listed a second time as one of the
    // system's.
    QCOMPARE(seen, 1);
    const QStringList lines = app::loadedModuleLines(rt::ComponentRegistry(registrations),
                                                     window::frmTabTestDescription());
    QVERIFY2(lines.isEmpty(), qPrintable(lines.join('\n')));
}

// No widget is made here, so a QCoreApplication is enough and the test needs no display;
// applicationDirPath() needs that object.
QTEST_GUILESS_MAIN(tst_LoadedModules)
#include "tst_loaded_modules.moc"
