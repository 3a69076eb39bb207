// The registering command over a user folder of the test's own.
#include "runtime/component_registrations.h"
#include "tests/support/hostile_registration.h"
#include "tests/support/temporary_data_home.h"
#include "tools/register/register_command.h"

#include <QCoreApplication>
#include <QDir>
#include <QtTest>

namespace {

// The command lines and expected texts below spell this ProgID out again, so a change here has to
// be made there too.
const QString Strip = QStringLiteral("zphTabStrip.TabControl");

// What one command line gave: status 0 for done, 1 for refused with the reason in err, 2 for wrong
// usage with the usage text in err.
struct Outcome {
    int status;
    QString out;
    QString err;
};

} // namespace

// Runs real command lines against data folders of the test's own and checks the status, both
// output texts and, in many cases, which module then wins. Command lines and expected texts carry
// % marks in place of paths; expand() fills them in on both sides, so the comparison holds
// wherever the build and the temporary folder lie.
class tst_RegisterCommand : public QObject {
    Q_OBJECT
private slots:
    void init();
    void commands_data();
    void commands();
    void listShowsWhichWins();
    void systemRegistrationSitsBetween();
    void listReportsHostileRegistration_data();
    void listReportsHostileRegistration();
    void addReplacesALinkItself();
    void addSaysWhyTheFolderCannotBeMade();
    void relativeDataFoldersAreIgnored();

private:
    QString expand(QString text) const;
    Outcome run(const QString& line);

    // Held by pointer so that init() can replace it; constructing a new one is what points the
    // environment at the new folders.
    std::unique_ptr<testing::TemporaryDataHome> home_;
};

// Qt Test calls this before every test function and every data row, so no row sees the
// registrations another one added.
void tst_RegisterCommand::init() {
    home_ = std::make_unique<testing::TemporaryDataHome>();
    QVERIFY(home_->isValid());
}

// %T our strip's module, %I our image list's, %F the folder of the modules built to
// fail, %U the user's registration folder.
QString tst_RegisterCommand::expand(QString text) const {
    // The modules are found relative to the test program. cleanPath() takes out any ".." parts,
    // because the result is compared as text with the paths the command prints.
    const QString modules =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + "/" TESTER_MODULES_FROM_BIN);
    text.replace("%T", modules + "/zphTab.so");
    text.replace("%I", modules + "/zphIml.so");
    text.replace("%F", QStringLiteral(FAULT_MODULE_DIR));
    text.replace("%U", home_->filePath("data/tabstrip-hosting/components"));
    return text;
}

// Takes a command line as the tests write it, marks included, and collects both streams in
// strings.
Outcome tst_RegisterCommand::run(const QString& line) {
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    tools::RegisterCommand command(rt::ComponentRegistrations::platform(), outStream, errStream);
    // Marks are filled in before the split, so the folders they stand for must have no space in
    // their paths. Only spaces separate: "add Odd.Newline\n %T" gives three arguments, the second
    // still ending in its newline.
    const int status = command.run(expand(line).split(' ', Qt::SkipEmptyParts));
    outStream.flush();
    errStream.flush();
    return {status, out, err};
}

// The rows keep their marks unexpanded: Qt Test runs a data function before init(), when home_ is
// not yet set for the row, so expand() has to wait until commands().
void tst_RegisterCommand::commands_data() {
    QTest::addColumn<QStringList>("before"); // run first, each must succeed
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<QString>("winner"); // the strip's module afterwards
    const QString usage = tools::RegisterCommand::usage();
    // The common start of the messages for a module that add refuses; the module's path and the
    // cause follow.
    const QString fault = "Cannot create \"zphTabStrip.TabControl\" from ";
    // clang-format off
    QTest::newRow("add")                 << QStringList{} << "add zphTabStrip.TabControl %F/fault_throws_int.so" << 0 << "Registered \"%F/fault_throws_int.so\" for \"zphTabStrip.TabControl\"\n" << "" << "%F/fault_throws_int.so";
    // Both modules are registered for the same ProgID, so the second add must replace the first
    // and not fail on it.
    QTest::newRow("later add wins")      << QStringList{"add zphTabStrip.TabControl %F/fault_throws_int.so"} << "add zphTabStrip.TabControl %F/fault_creates_nothing.so" << 0 << "Registered \"%F/fault_creates_nothing.so\" for \"zphTabStrip.TabControl\"\n" << "" << "%F/fault_creates_nothing.so";
    // In this and the other refused adds the winner is %T: a failed add must leave the built-in
    // registration in force.
    QTest::newRow("add a missing file")  << QStringList{} << "add zphTabStrip.TabControl %F/nothing.so" << 1 << "" << fault + "\"%F/nothing.so\": the module file does not exist\n" << "%T";
    // The host takes exactly version 2, so this row and the next try one below and one above.
    QTest::newRow("add an old version")  << QStringList{} << "add zphTabStrip.TabControl %F/old_version_module.so" << 1 << "" << fault + "\"%F/old_version_module.so\": the module was built for version 1 of the hosting interface; this host takes version 2\n" << "%T";
    QTest::newRow("add a later version") << QStringList{} << "add zphTabStrip.TabControl %F/later_version_module.so" << 1 << "" << fault + "\"%F/later_version_module.so\": the module was built for version 3 of the hosting interface; this host takes version 2\n" << "%T";
    // The module itself is good, but offers another ProgID; the message must name what it does
    // offer.
    QTest::newRow("add for a ProgID the module lacks") << QStringList{} << "add zphTabStrip.TabControl %I" << 1 << "" << fault + "\"%I\": the module does not offer this ProgID; it offers \"zphIml.zphImageList\"\n" << "%T";
    QTest::newRow("add a bad ProgID")    << QStringList{} << "add ../evil %T" << 1 << "" << "\"../evil\" is not a ProgID: use letters, digits, '.', '_' and '-', starting with a letter\n" << "%T";
    // The newline stays in the argument and must come back in the message as the visible text
    // \x0a, not as a line break.
    QTest::newRow("add a final newline") << QStringList{} << "add Odd.Newline\n %T" << 1 << "" << "\"Odd.Newline\\x0a\" is not a ProgID: use letters, digits, '.', '_' and '-', starting with a letter\n" << "%T";
    // Joined from pieces because a QString made from a plain C string would end at the NUL.
    QTest::newRow("add a NUL")           << QStringList{} << QString("add Odd.Nul") + QChar(0) + "x %T" << 1 << "" << "\"Odd.Nul\\x00x\" is not a ProgID: use letters, digits, '.', '_' and '-', starting with a letter\n" << "%T";
    QTest::newRow("remove")              << QStringList{"add zphTabStrip.TabControl %F/fault_throws_int.so"} << "remove zphTabStrip.TabControl" << 0 << "Removed your registration of \"zphTabStrip.TabControl\"\n" << "" << "%T";
    QTest::newRow("remove a built-in")   << QStringList{} << "remove zphTabStrip.TabControl" << 1 << "" << "You have no registration of \"zphTabStrip.TabControl\"; the system's and the built-in ones stay\n" << "%T";
    // The expected lines come in order of name, Fault.OtherList first, though the strip was added
    // first.
    QTest::newRow("restore")             << QStringList{"add zphTabStrip.TabControl %F/fault_throws_int.so", "add Fault.OtherList %F/fault_other_progids.so"} << "restore" << 0 << "Removed your registration of \"Fault.OtherList\"\nRemoved your registration of \"zphTabStrip.TabControl\"\n" << "" << "%T";
    // Nothing to restore counts as success, while removing a registration the user does not have
    // gives 1.
    QTest::newRow("restore with none")   << QStringList{} << "restore" << 0 << "You have no registrations: the built-in ones are in use\n" << "" << "%T";
    QTest::newRow("-h")                  << QStringList{} << "-h" << 0 << usage << "" << "%T";
    QTest::newRow("--help")              << QStringList{} << "--help" << 0 << usage << "" << "%T";
    QTest::newRow("help")                << QStringList{} << "help" << 0 << usage << "" << "%T";
    QTest::newRow("--version")           << QStringList{} << "--version" << 0 << "tabhost-register " TESTER_VERSION "\n" << "" << "%T";
    // --version stands alone: with a further argument it is wrong usage, and the usage text goes
    // to err where --help puts it in out.
    QTest::newRow("--version with more") << QStringList{} << "--version list" << 2 << "" << usage << "%T";
    QTest::newRow("unknown verb")        << QStringList{} << "install %T" << 2 << "" << usage << "%T";
    QTest::newRow("add without module")  << QStringList{} << "add zphTabStrip.TabControl" << 2 << "" << usage << "%T";
    // clang-format on
}

void tst_RegisterCommand::commands() {
    QFETCH(QStringList, before);
    QFETCH(QString, command);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(QString, winner);
    for (const QString& line : before)
        QCOMPARE(run(line).status, 0);
    const Outcome outcome = run(command);
    // The error text is compared first: a failed QCOMPARE ends the test, so an unexpected refusal
    // shows its reason and not just a number.
    QCOMPARE(outcome.err, expand(err));
    QCOMPARE(outcome.out, expand(out));
    QCOMPARE(outcome.status, status);
    const auto registration = rt::ComponentRegistrations::platform().find(Strip);
    // Checked before the next line reads through it, as find() may come back empty.
    QVERIFY(registration);
    QCOMPARE(registration->modulePath, expand(winner));
}

void tst_RegisterCommand::listShowsWhichWins() {
    QCOMPARE(run("add zphTabStrip.TabControl %F/fault_throws_int.so").status, 0);
    const Outcome outcome = run("list");
    QCOMPARE(outcome.status, 0);
    const QStringList lines = outcome.out.split('\n');
    const QString builtIn =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + "/" TESTER_REGISTRATIONS_FROM_BIN);
    // The folders in the order searched, then one line per registration.
    QVERIFY2(lines.contains("  user     " + expand("%U")), qPrintable(outcome.out));
    QVERIFY2(lines.contains("  built-in " + builtIn), qPrintable(outcome.out));
    // Both lines are known to be present by now. Otherwise indexOf() could give -1 for the user
    // folder and pass as coming first.
    QVERIFY2(lines.indexOf("  user     " + expand("%U")) < lines.indexOf("  built-in " + builtIn),
             qPrintable(outcome.out));
    QVERIFY2(lines.contains(expand("zphTabStrip.TabControl user     wins        "
                                   "%F/fault_throws_int.so")),
             qPrintable(outcome.out));
    QVERIFY2(lines.contains(expand("zphTabStrip.TabControl built-in overridden  %T")),
             qPrintable(outcome.out));
    // The user's registration of the strip must not touch the image list. The spaces are part of
    // the check: 19 characters and 4 spaces here, 22 and 1 for the strip, put the next column in
    // the same place.
    QVERIFY2(lines.contains(expand("zphIml.zphImageList    built-in wins        %I")),
             qPrintable(outcome.out));
}

void tst_RegisterCommand::systemRegistrationSitsBetween() {
    // One written into the system's folder, as an administrator would.
    const QString folder = home_->filePath("system/tabstrip-hosting/components");
    QVERIFY(QDir().mkpath(folder));
    QFile file(folder + "/" + Strip + ".json");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(expand("{ \"progId\": \"zphTabStrip.TabControl\", \"module\": "
                      "\"%F/fault_creates_nothing.so\" }")
                   .toUtf8());
    // Closing writes the buffered text out, so that the lookups below read a complete file.
    file.close();
    // Looks the strip up afresh at each call, since the registrations change between the checks.
    const auto winner = [] {
        return rt::ComponentRegistrations::platform().find(Strip)->modulePath;
    };
    QCOMPARE(winner(), expand("%F/fault_creates_nothing.so"));
    QCOMPARE(run("add zphTabStrip.TabControl %F/fault_throws_int.so").status, 0);
    QCOMPARE(winner(), expand("%F/fault_throws_int.so"));
    // Restoring removes the user's only: the system's wins again over ours.
    QCOMPARE(run("restore").status, 0);
    QCOMPARE(winner(), expand("%F/fault_creates_nothing.so"));
    // The user's registration went with restore, and remove must not reach for the system's, so
    // there is nothing left to remove.
    QCOMPARE(run("remove zphTabStrip.TabControl").status, 1);
}

void tst_RegisterCommand::listReportsHostileRegistration_data() {
    // The rows come from a shared helper, which has to supply the columns planted and cause that
    // the test fetches.
    testing::addHostileRegistrationColumns();
}

void tst_RegisterCommand::listReportsHostileRegistration() {
    // What the tester refuses, the list shows as unusable, and it goes on listing.
    QFETCH(testing::Planted, planted);
    QFETCH(QString, cause);
    // Planted in the user's folder under the strip's ProgID, so it takes precedence over the
    // built-in one.
    QVERIFY(testing::plantRegistration(planted, expand("%U"), Strip));
    const Outcome outcome = run("list");
    QCOMPARE(outcome.status, 0);
    QCOMPARE(outcome.err, QString());
    const QStringList lines = outcome.out.split('\n');
    // An unusable registration still wins: the list must not show the built-in one in its place.
    // The cause is joined on after expand(), so it is compared just as the helper gave it.
    const QString line = expand("zphTabStrip.TabControl user     wins        unusable: \"%U/" +
                                Strip + ".json\": ") +
                         cause;
    QVERIFY2(lines.contains(line), qPrintable(outcome.out + "\nwanted: " + line));
    QVERIFY2(lines.contains(expand("zphIml.zphImageList    built-in wins        %I")),
             qPrintable(outcome.out));
}

void tst_RegisterCommand::addReplacesALinkItself() {
    // The registration is a link to a file elsewhere: add must not write into that file.
    const QString outside = home_->filePath("outside.txt");
    QFile file(outside);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write("keep me\n"), 8);
    file.close();
    // No add has run yet, so the user's folder must be made before a link can be put in it.
    QVERIFY(QDir().mkpath(expand("%U")));
    QVERIFY(QFile::link(outside, expand("%U/") + Strip + ".json"));
    QCOMPARE(run("add zphTabStrip.TabControl %F/fault_throws_int.so").status, 0);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("keep me\n"));
    // The outside file is unchanged, and the link has given way to a regular file that the lookup
    // below reads.
    QVERIFY(!QFileInfo(expand("%U/") + Strip + ".json").isSymLink());
    QCOMPARE(rt::ComponentRegistrations::platform().find(Strip)->modulePath,
             expand("%F/fault_throws_int.so"));
}

void tst_RegisterCommand::addSaysWhyTheFolderCannotBeMade() {
    // The user's data folder is a file.
    QFile data(home_->filePath("data"));
    // Opening for writing creates the file. The path is free because init() names "data" in the
    // environment without making it.
    QVERIFY(data.open(QIODevice::WriteOnly));
    data.close();
    const Outcome outcome = run("add zphTabStrip.TabControl %F/fault_throws_int.so");
    QCOMPARE(outcome.status, 1);
    // The message must name both the folder wanted, data/tabstrip-hosting/components, and the part
    // of its path that stands in the way, data.
    QCOMPARE(outcome.err, expand("Cannot create the folder \"%U\": \"") + home_->filePath("data") +
                              "\": it is there but not a folder\n");
}

void tst_RegisterCommand::relativeDataFoldersAreIgnored() {
    // A relative XDG folder is ignored as if unset, never taken from the current folder.
    qputenv("HOME", QFile::encodeName(home_->filePath("home")));
    qputenv("XDG_DATA_HOME", "data");
    // A relative entry on either side of an absolute one: just the middle one may be kept, and the
    // others must not spoil it.
    qputenv("XDG_DATA_DIRS", "system:" + QFile::encodeName(home_->filePath("system")) + ":rel");
    const rt::ComponentRegistrations registrations = rt::ComponentRegistrations::platform();
    QCOMPARE(registrations.userFolder(),
             home_->filePath("home/.local/share/tabstrip-hosting/components"));
    QStringList folders;
    for (const auto& f : registrations.folders())
        folders << f.path;
    QCOMPARE(folders.mid(0, 2),
             (QStringList{home_->filePath("home/.local/share/tabstrip-hosting/components"),
                          home_->filePath("system/tabstrip-hosting/components")}));
    // Had "system" and "rel" been kept, there would be five.
    QCOMPARE(folders.size(), 3);
}

// The guiless main still creates a QCoreApplication, which expand() needs for
// applicationDirPath().
QTEST_GUILESS_MAIN(tst_RegisterCommand)
#include "tst_register_command.moc"
