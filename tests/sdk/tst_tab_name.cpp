// How an argument names a tab, before any tab is looked up.
#include "hosting/tab_name.h"
#include "tests/support/error_of.h"

#include <QtTest>

#include <limits>

using hosting::TabName;
using Kind = TabName::Kind;

// Lets a Variant travel through a QtTest data column, which stores its values by registered type.
Q_DECLARE_METATYPE(hosting::Variant)

class tst_TabName : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
};

// In the rows with an error, kind, position and key are fillers, since parse() goes no further
// than the message. In the others, position is 0 unless the kind is Position, and key is empty
// unless the kind is Key.
void tst_TabName::parse_data() {
    QTest::addColumn<hosting::Variant>("name");
    QTest::addColumn<bool>("endAllowed");
    QTest::addColumn<int>("kind");
    QTest::addColumn<qint64>("position");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("error"); // part of the message, or empty
    const int end = int(Kind::End), at = int(Kind::Position), key = int(Kind::Key);
    const qint64 huge = std::numeric_limits<qint64>::max();
    // clang-format off
    QTest::newRow("-1 as VT_I2 is the end")     << hosting::Variant::i2(-1)            << true  << end << 0LL  << "" << "";
    QTest::newRow("-1 as VT_I4 is the end")     << hosting::Variant::i4(-1)            << true  << end << 0LL  << "" << "";
    // Not an error: with no end allowed, -1 stays a plain position. A parsed position may
    // therefore lie outside the tabs, and whoever looks the tab up has to expect that.
    QTest::newRow("-1 where no end is allowed") << hosting::Variant::i4(-1)            << false << at  << -1LL << "" << "";
    QTest::newRow("a number is a position")     << hosting::Variant::i2(2)             << true  << at  << 2LL  << "" << "";
    // Halves go to the even neighbour, so 2.5 gives 2 where rounding up would give 3.
    QTest::newRow("2.5 rounds to even")         << hosting::Variant::r8(2.5)           << true  << at  << 2LL  << "" << "";
    QTest::newRow("\"2\" is a position")        << hosting::Variant::text("2")         << true  << at  << 2LL  << "" << "";
    QTest::newRow("leading zeros are digits")   << hosting::Variant::text("007")       << true  << at  << 7LL  << "" << "";
    // The digits exceed the largest qint64, 9223372036854775807, and the position stops there
    // instead of wrapping round or raising an error.
    QTest::newRow("too many digits")            << hosting::Variant::text("99999999999999999999") << true << at << huge << "" << "";
    // The sign is not a digit, so the text is a key, although the number -1 means the end.
    QTest::newRow("\"-1\" is a key")            << hosting::Variant::text("-1")        << true  << key << 0LL  << "-1" << "";
    QTest::newRow("a blank makes a key")        << hosting::Variant::text(" 2")        << true  << key << 0LL  << " 2" << "";
    QTest::newRow("digits and letters")         << hosting::Variant::text("2a")        << true  << key << 0LL  << "2a" << "";
    QTest::newRow("the empty text")             << hosting::Variant::text("")          << true  << end << 0LL  << "" << "the empty text names no tab";
    QTest::newRow("a Boolean")                  << hosting::Variant::boolean(true)     << true  << end << 0LL  << "" << "VT_BOOL";
    // The same argument gives two messages: -1 is offered as a choice only where the end is
    // allowed.
    QTest::newRow("what the end may be")        << hosting::Variant::object(nullptr)   << true  << end << 0LL  << "" << "must be -1, a 1-based position or a key";
    QTest::newRow("what a name may be")         << hosting::Variant::object(nullptr)   << false << end << 0LL  << "" << "must be a 1-based position or a key";
    QTest::newRow("nothing")                    << hosting::Variant()                  << false << end << 0LL  << "" << "VT_EMPTY";
    QTest::newRow("Null")                       << hosting::Variant::null()            << true  << end << 0LL  << "" << "VT_NULL";
    // 1e12 would fit into a qint64, yet a number this big raises an error, unlike the text with
    // too many digits above.
    QTest::newRow("a number too big")           << hosting::Variant::r8(1e12)          << true  << end << 0LL  << "" << "Overflow";
    // clang-format on
}

void tst_TabName::parse() {
    QFETCH(hosting::Variant, name);
    QFETCH(bool, endAllowed);
    QFETCH(int, kind);
    QFETCH(qint64, position);
    QFETCH(QString, key);
    QFETCH(QString, error);
    // Every form also by reference: the name is read through it.
    for (bool byReference : {false, true}) {
        // Declared outside the argument's expression because the by-reference form still needs it
        // while parse runs.
        hosting::Variant target = name;
        const hosting::Variant argument = byReference ? hosting::Variant::byRef(target) : name;
        TabName parsed;
        const QString message =
            testing::errorOf([&] { parsed = TabName::parse(argument, endAllowed); });
        if (!error.isEmpty()) {
            // When nothing was raised the message is empty and contains no such part, so a missing
            // error fails here too.
            QVERIFY2(message.contains(error), qPrintable(message));
            // Goes on to the by-reference pass, which has to raise the same error.
            continue;
        }
        // Checked before the fields, because after an error parsed would hold only its initial
        // values.
        QCOMPARE(message, QString());
        QCOMPARE(int(parsed.kind), kind);
        QCOMPARE(parsed.position, position);
        QCOMPARE(parsed.key, key);
    }
}

QTEST_GUILESS_MAIN(tst_TabName)
#include "tst_tab_name.moc"
