/*
 * Checks how hosting::Variant converts between numbers, Booleans, text and objects, and how it
 * reads and writes through references. The table test pairs an input with a conversion function
 * and the expected text; attempt() turns a thrown RuntimeError into text as well, so one
 * comparison covers results and failures alike. A German default locale is set before the table is
 * built, so a conversion that followed the locale would show up as a failing row. Writing through
 * references changes the target, so it has a test of its own with local variants.
 */
#include "hosting/runtime_error.h"
#include "hosting/variant.h"
#include "hosting/whole_number.h"

#include <QLocale>
#include <QTest>

#include <functional>
#include <limits>

// QFETCH and addColumn carry values as meta-types, so a Variant column does not compile without
// this.
Q_DECLARE_METATYPE(hosting::Variant)

namespace {

// What one conversion gives, as text, or "error: <description>" when it throws.
using Conversion = std::function<QString(const hosting::Variant&)>;

// Expects a RuntimeError and no other exception: anything else passes through and fails the run
// instead of becoming a comparable string.
QString attempt(const hosting::Variant& input, const Conversion& conversion) {
    try {
        return conversion(input);
    } catch (const hosting::RuntimeError& error) {
        return QStringLiteral("error: ") + error.description();
    }
}

const Conversion int16 = [](const hosting::Variant& v) { return QString::number(v.toInt16()); };
const Conversion int32 = [](const hosting::Variant& v) { return QString::number(v.toInt32()); };
// Nine significant digits tell any two floats apart, so a result that is off by the last bit still
// gives another text.
const Conversion single = [](const hosting::Variant& v) {
    return QString::number(v.toFloat(), 'g', 9);
};
// Seventeen digits do for a double what nine do for a float.
const Conversion real = [](const hosting::Variant& v) {
    return QString::number(v.toDouble(), 'g', 17);
};
const Conversion boolean = [](const hosting::Variant& v) {
    return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
};
const Conversion text = [](const hosting::Variant& v) { return v.toText(); };
// Tells a null object from a failed conversion: the former is a result, the latter an error text.
const Conversion object = [](const hosting::Variant& v) {
    return v.toObject() ? QStringLiteral("object") : QStringLiteral("null object");
};

// Targets of the by-reference rows; they live as long as the test.
hosting::Variant referencedText = hosting::Variant::text(QStringLiteral("2.5"));
hosting::Variant referencedHalf = hosting::Variant::r8(-3.5);
hosting::Variant referencedBool = hosting::Variant::boolean(true);

} // namespace

// The macro specialises a Qt template and so has to stand at global scope, after the unnamed
// namespace that holds the alias.
Q_DECLARE_METATYPE(Conversion)

class tst_Conversions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void convert_data();
    void convert();
    void writeThroughReference();
};

// Qt Test runs this once, before convert_data and the tests. QString::number ignores the default
// locale, so the expected texts hold whatever is set here.
void tst_Conversions::initTestCase() {
    // A locale that groups digits and writes a decimal comma: nothing may follow it.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void tst_Conversions::convert_data() {
    using hosting::Variant;
    // The order of the columns is the order in which a row streams its values: input, conversion,
    // expected text.
    QTest::addColumn<Variant>("input");
    QTest::addColumn<Conversion>("conversion");
    QTest::addColumn<QString>("expected");

    // Whole numbers round to the nearest, halves to the even neighbour.
    QTest::newRow("0.5 to 16 bit is 0") << Variant::r8(0.5) << int16 << "0";
    QTest::newRow("1.5 to 16 bit is 2") << Variant::r8(1.5) << int16 << "2";
    QTest::newRow("2.5 to 32 bit is 2") << Variant::r8(2.5) << int32 << "2";
    QTest::newRow("3.5 to 32 bit is 4") << Variant::r8(3.5) << int32 << "4";
    QTest::newRow("-2.5 to 32 bit is -2") << Variant::r8(-2.5) << int32 << "-2";
    QTest::newRow("2.5000001 rounds up") << Variant::r8(2.5000001) << int32 << "3";
    QTest::newRow("single 2.5 to 16 bit") << Variant::r4(2.5f) << int16 << "2";
    // The range is judged after rounding: 32767.4 lies above the largest 16 bit value but rounds
    // to 32767, which fits.
    QTest::newRow("16 bit upper edge") << Variant::r8(32767.4) << int16 << "32767";
    // Halfway between 32767 and 32768 the even neighbour is 32768, one too many for 16 bits.
    QTest::newRow("16 bit half past the edge")
        << Variant::r8(32767.5) << int16 << "error: Overflow";
    // The mirror case fits: -32768.5 lies between -32769 and -32768, and the even one is the
    // lowest 16 bit value.
    QTest::newRow("16 bit lower edge") << Variant::r8(-32768.5) << int16 << "-32768";
    QTest::newRow("16 bit below") << Variant::i4(-32769) << int16 << "error: Overflow";
    QTest::newRow("32 bit upper edge") << Variant::r8(2147483647.0) << int32 << "2147483647";
    // Rounds to the even 2147483648, one past the largest 32 bit value. A double holds this half
    // exactly, so the row does test the rounding.
    QTest::newRow("32 bit above") << Variant::r8(2147483647.5) << int32 << "error: Overflow";
    QTest::newRow("32 bit lower edge") << Variant::r8(-2147483648.0) << int32 << "-2147483648";
    QTest::newRow("32 bit below") << Variant::r8(-2147483649.0) << int32 << "error: Overflow";
    QTest::newRow("infinity to 32 bit")
        << Variant::r8(std::numeric_limits<double>::infinity()) << int32 << "error: Overflow";
    // NaN compares false with both limits, so a range check has to be written so that it fails for
    // NaN too.
    QTest::newRow("NaN to 32 bit")
        << Variant::r8(std::numeric_limits<double>::quiet_NaN()) << int32 << "error: Overflow";
    // The largest finite float is about 3.4e38; a plain cast of 1e39 would not report the loss.
    QTest::newRow("double beyond single") << Variant::r8(1e39) << single << "error: Overflow";
    QTest::newRow("empty is 0") << Variant() << int32 << "0";
    QTest::newRow("null is no number") << Variant::null() << int32 << "error: Invalid use of Null";

    // Booleans: true is -1, and any number other than 0 is true.
    QTest::newRow("true as a number") << Variant::boolean(true) << int16 << "-1";
    QTest::newRow("false as a number") << Variant::boolean(false) << int32 << "0";
    QTest::newRow("2 is true") << Variant::i2(2) << boolean << "true";
    QTest::newRow("-1 is true") << Variant::i4(-1) << boolean << "true";
    // The test for truth has to use the value as it is: rounded to a whole number first, 0.25
    // would be 0 and so false.
    QTest::newRow("0.25 is true") << Variant::r4(0.25f) << boolean << "true";
    QTest::newRow("0 is false") << Variant::i4(0) << boolean << "false";
    QTest::newRow("text True") << Variant::text(QStringLiteral("True")) << boolean << "true";
    QTest::newRow("word is no Boolean")
        << Variant::text(QStringLiteral("yes")) << boolean << "error: Type mismatch";

    // Text forms: digits and a hyphen-minus, never grouped, padded or localised.
    QTest::newRow("-1 as text") << Variant::i4(-1) << text << "-1";
    QTest::newRow("16 bit as text") << Variant::i2(-32768) << text << "-32768";
    QTest::newRow("large as text") << Variant::i4(1234567) << text << "1234567";
    QTest::newRow("single as text") << Variant::r4(-0.5f) << text << "-0.5";
    QTest::newRow("true as text") << Variant::boolean(true) << text << "True";
    QTest::newRow("empty as text") << Variant() << text << "";
    QTest::newRow("null as text") << Variant::null() << text << "error: Invalid use of Null";

    // Text to numbers: plain decimals with blanks around, in any locale.
    QTest::newRow("text integer") << Variant::text(QStringLiteral("-1")) << int32 << "-1";
    QTest::newRow("text with blanks") << Variant::text(QStringLiteral(" 42 ")) << int16 << "42";
    // Text takes the same rounding as a double: 4.5 goes to the even 4, not to 5.
    QTest::newRow("text half") << Variant::text(QStringLiteral("4.5")) << int32 << "4";
    QTest::newRow("text point first") << Variant::text(QStringLiteral(".25")) << single << "0.25";
    QTest::newRow("text exponent") << Variant::text(QStringLiteral("1e3")) << real << "1000";
    // In the German locale the comma is the decimal sign and in others it groups digits; here it
    // is neither, so the text is no number.
    QTest::newRow("text grouping")
        << Variant::text(QStringLiteral("1,000")) << int32 << "error: Type mismatch";
    QTest::newRow("text decimal comma")
        << Variant::text(QStringLiteral("2,5")) << real << "error: Type mismatch";
    QTest::newRow("text word") << Variant::text(QStringLiteral("abc")) << int32
                               << "error: Type mismatch";
    QTest::newRow("text empty") << Variant::text(QString()) << int32 << "error: Type mismatch";
    QTest::newRow("text infinity")
        << Variant::text(QStringLiteral("inf")) << real << "error: Type mismatch";
    QTest::newRow("text two signs")
        << Variant::text(QStringLiteral("--1")) << int32 << "error: Type mismatch";
    // Well formed but beyond the largest double, about 1.8e308, so the error is an overflow and
    // not a mismatch.
    QTest::newRow("text out of range")
        << Variant::text(QStringLiteral("1e400")) << real << "error: Overflow";
    QTest::newRow("text over 16 bit")
        << Variant::text(QStringLiteral("40000")) << int16 << "error: Overflow";

    // Type mismatch between kinds.
    QTest::newRow("number is no object") << Variant::i4(1) << object << "error: Type mismatch";
    QTest::newRow("text is no object")
        << Variant::text(QStringLiteral("x")) << object << "error: Type mismatch";
    // A null object is still of the object kind; it does not count as 0 or as empty text.
    QTest::newRow("object is no number")
        << Variant::object(nullptr) << int32 << "error: Type mismatch";
    QTest::newRow("object is no text")
        << Variant::object(nullptr) << text << "error: Type mismatch";

    // Reads through a reference see the referenced value.
    QTest::newRow("by-ref text to 32 bit") << Variant::byRef(referencedText) << int32 << "2";
    QTest::newRow("by-ref text as text") << Variant::byRef(referencedText) << text << "2.5";
    QTest::newRow("by-ref double to 16 bit") << Variant::byRef(referencedHalf) << int16 << "-4";
    QTest::newRow("by-ref Boolean") << Variant::byRef(referencedBool) << int16 << "-1";
}

// Runs once for each row of convert_data.
void tst_Conversions::convert() {
    QFETCH(hosting::Variant, input);
    QFETCH(Conversion, conversion);
    QFETCH(QString, expected);
    QCOMPARE(attempt(input, conversion), expected);
}

// Follows one variant, cancel, through two levels of reference. The checks after a write look at
// cancel itself, since that is where the write has to arrive.
void tst_Conversions::writeThroughReference() {
    hosting::Variant cancel = hosting::Variant::boolean(false);
    hosting::Variant reference = hosting::Variant::byRef(cancel);
    // A reference to a reference still reaches the original.
    hosting::Variant again = hosting::Variant::byRef(reference);
    // The type name of a reference combines the by-ref mark with the type of the value it refers
    // to.
    QCOMPARE(reference.typeName(), QStringLiteral("VT_BYREF|VT_BOOL"));

    again.assign(hosting::Variant::boolean(true));
    QCOMPARE(cancel.type(), hosting::VarType::Bool);
    QVERIFY(cancel.toBool());
    // The target takes the value and must not turn into a reference itself.
    QVERIFY(!cancel.isByRef());

    // Writing changes the type as well as the value, and a by-ref source is read through.
    hosting::Variant answer = hosting::Variant::text(QStringLiteral("7"));
    // The source is a reference too: what arrives in cancel is the text "7", not a link to answer.
    reference.assign(hosting::Variant::byRef(answer));
    QCOMPARE(cancel.type(), hosting::VarType::Text);
    QCOMPARE(cancel.toText(), QStringLiteral("7"));
    // The older reference sees the new type at once: it now reads text and converts it to 7.
    QCOMPARE(reference.toInt32(), 7);
}

// The tests need no window system, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(tst_Conversions)
#include "tst_conversions.moc"
