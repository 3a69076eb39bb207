/*
 * Gives data-driven tests their rows of unusable registrations and creates the matching file, link
 * or folder on disk. A test declares its columns with addHostileRegistrationColumns, passes the
 * row's Planted value to plantRegistration and compares the host's message with the row's cause.
 * Planted is all that ties the two together, so a new kind needs an enumerator, a row and a case
 * in the switch.
 */
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace testing {

// Registrations that no host can use, planted where a registration file is looked for,
// and what the host says of each. The tester and the registering command share them.
enum class Planted {
    // Opening a FIFO to read normally waits for a writer, so a host that opened it before looking
    // at its type could hang.
    Fifo,
    // Reading /dev/zero never comes to an end.
    LinkToDevZero,
    DanglingLink,
    LinkLoop,
    Folder,
    TooLarge,
    NotJson,
    JsonArray,
    NulInModule,
    NoModule,
};

inline void addHostileRegistrationColumns() {
    QTest::addColumn<Planted>("planted");
    QTest::addColumn<QString>("cause"); // after "... is not usable: " / "unusable: "<file>": "
    // clang-format off
    QTest::newRow("a FIFO")             << Planted::Fifo          << "it is not a regular file but a FIFO";
    QTest::newRow("a link to /dev/zero") << Planted::LinkToDevZero << "it is not a regular file but a character device";
    QTest::newRow("a dangling link")    << Planted::DanglingLink  << "it is a link that cannot be followed: No such file or directory";
    QTest::newRow("a link loop")        << Planted::LinkLoop      << "it is a link that cannot be followed: Too many levels of symbolic links";
    QTest::newRow("a folder")           << Planted::Folder        << "it is not a regular file but a folder";
    QTest::newRow("too large")          << Planted::TooLarge      << "it is larger than 65536 bytes, too large to be what it should be";
    QTest::newRow("not JSON")           << Planted::NotJson       << "it is not JSON: illegal value at offset 1";
    QTest::newRow("a JSON array")       << Planted::JsonArray     << "it holds a JSON array, not an object";
    QTest::newRow("a NUL in the module") << Planted::NulInModule  << "its \"module\" \"/a\\x00b.so\" holds a NUL character";
    QTest::newRow("no module")          << Planted::NoModule      << "it names no \"module\"";
    // clang-format on
}

// Plants the registration for the ProgID in the folder, made if need be.
inline bool plantRegistration(Planted planted, const QString& folder, const QString& progId) {
    if (!QDir().mkpath(folder))
        return false;
    const QString file = folder + QLatin1Char('/') + progId + QStringLiteral(".json");
    const QByteArray name = QFile::encodeName(file);
    // True only when every byte was taken; the file is closed as the lambda returns, before a host
    // looks for it.
    const auto write = [&file](const QByteArray& contents) {
        QFile out(file);
        return out.open(QIODevice::WriteOnly) && out.write(contents) == contents.size();
    };
    switch (planted) {
    // mkfifo and symlink fail when the name already exists, so these kinds need a folder that has
    // no file for the ProgID yet.
    case Planted::Fifo:
        return ::mkfifo(name.constData(), 0644) == 0;
    case Planted::LinkToDevZero:
        return ::symlink("/dev/zero", name.constData()) == 0;
    case Planted::DanglingLink:
        return ::symlink(QFile::encodeName(folder + QStringLiteral("/nowhere")).constData(),
                         name.constData()) == 0;
    case Planted::LinkLoop:
        // The link names itself, so following it never arrives anywhere.
        return ::symlink(name.constData(), name.constData()) == 0;
    case Planted::Folder:
        return QDir().mkpath(file);
    // The 70,000 letters alone pass the limit of 65,536 bytes; the JSON is well formed, so size is
    // the only cause.
    case Planted::TooLarge:
        return write("{ \"progId\": \"" + progId.toUtf8() + "\", \"module\": \"" +
                     QByteArray(70000, 'm') + "\" }");
    case Planted::NotJson:
        return write("no JSON at all\n");
    case Planted::JsonArray:
        return write("[ \"" + progId.toUtf8() + "\" ]\n");
    case Planted::NulInModule:
        // The doubled backslash writes JSON's escape, so the file itself holds no NUL byte; the
        // character appears once the JSON is parsed.
        return write("{ \"progId\": \"" + progId.toUtf8() + "\", \"module\": \"/a\\u0000b.so\" }");
    case Planted::NoModule:
        return write("{ \"progId\": \"" + progId.toUtf8() + "\" }\n");
    }
    return false;
}

} // namespace testing

Q_DECLARE_METATYPE(testing::Planted)
