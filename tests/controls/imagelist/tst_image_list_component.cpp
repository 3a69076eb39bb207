/*
 * Checks an image list component from creation to its calls. Stored settings are generated with
 * records from the builder, damaged in one place where a fault is wanted, and handed to
 * createList(). Faults surface as a RuntimeError, whose description failureOf() returns so that
 * tests can look for the parts naming the key, the record or the member. The remaining tests look
 * at the images and the ImageCount of a list that was created.
 */
#include "controls/imagelist/image_list_component.h"
#include "hosting/image_list_contract.h"
#include "hosting/runtime_error.h"
#include "hosting/stored_bytes.h"
#include "stored_record_builder.h"

#include <QTest>

namespace srb = stored_record_builder;
using controls::ImageListComponent;

namespace {

// Typed as DispId because a test data row must supply exactly the type its column was declared
// with.
constexpr hosting::DispId ImageCountId = hosting::ImageListMember::ImageCount;

// The size entry is computed from the images passed in, so damaged bytes still agree with it and
// the fault has to be found in the bytes. The default is 6 * 940 = 5640 bytes.
hosting::StoredSettings validSettings(const QByteArray& images = srb::records(6)) {
    return {
        {QStringLiteral("_extentx"), hosting::Variant::i4(953)},
        {QStringLiteral("_extenty"), hosting::Variant::i4(953)},
        {QStringLiteral("colourdepth"), hosting::Variant::i4(24)},
        {QStringLiteral("size"), hosting::Variant::i4(static_cast<std::int32_t>(images.size()))},
        {QStringLiteral("images"), hosting::bytesAsText(images)},
    };
}

// Works on its own copy and returns it. A key that is absent changes nothing, and the key should
// occur once, because the value is moved into the first match.
hosting::StoredSettings with(hosting::StoredSettings settings, const QString& key,
                             hosting::Variant value) {
    for (hosting::StoredSetting& setting : settings)
        if (setting.key == key)
            setting.value = std::move(value);
    return settings;
}

hosting::StoredSettings without(hosting::StoredSettings settings, const QString& key) {
    std::erase_if(settings, [&](const hosting::StoredSetting& s) { return s.key == key; });
    return settings;
}

// An empty result means that no RuntimeError was thrown. Other exceptions pass through and fail
// the test that called it.
template <typename F> QString failureOf(F&& action) {
    try {
        action();
    } catch (const hosting::RuntimeError& error) {
        return error.description();
    }
    return {};
}

// The cast gives null if create() returns some other kind of component.
std::shared_ptr<ImageListComponent> createList(const hosting::StoredSettings& settings) {
    return std::dynamic_pointer_cast<ImageListComponent>(
        ImageListComponent::create(settings, hosting::ComponentSite{}));
}

} // namespace

// Lets the settings travel through QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(hosting::StoredSettings)

class tst_ImageListComponent : public QObject {
    Q_OBJECT

private slots:
    void creationFailsNamingTheFault_data();
    void creationFailsNamingTheFault();
    void restoresTheStoredImages();
    void answersImageCount_data();
    void answersImageCount();
    void rejectsBadCalls_data();
    void rejectsBadCalls();
};

void tst_ImageListComponent::creationFailsNamingTheFault_data() {
    QTest::addColumn<hosting::StoredSettings>("settings");
    QTest::addColumn<QStringList>("messageParts");

    const hosting::StoredSettings valid = validSettings();
    // Two rows for every key: one with the entry removed, one with a value of the wrong type.
    for (const char* key : {"_extentx", "_extenty", "colourdepth", "size", "images"}) {
        const QString k = QString::fromLatin1(key);
        QTest::addRow("%s missing", key)
            << without(valid, k) << QStringList{'"' + k + '"', "missing"};
        // The wrong type has to differ from the expected one: images, a text, gets a VT_I4, and
        // the four VT_I4 keys get a VT_I2. For colourdepth the number 24 is even right, so the
        // type alone is at fault.
        const bool isBytes = k == QLatin1String("images");
        const hosting::Variant wrongType =
            isBytes ? hosting::Variant::i4(5640) : hosting::Variant::i2(24);
        QTest::addRow("%s mistyped", key)
            << with(valid, k, wrongType)
            << QStringList{'"' + k + '"', wrongType.typeName(), isBytes ? "VT_BSTR" : "VT_I4"};
    }
    // A key it does not know is passed over, so a misspelt one reads as missing.
    hosting::StoredSettings misspelt = valid;
    // images is the last entry of validSettings(), so back() is the one renamed here and the one
    // doubled below.
    misspelt.back().key = QStringLiteral("image");
    QTest::newRow("misspelt key") << misspelt << QStringList{"\"images\"", "missing"};
    hosting::StoredSettings doubled = valid;
    doubled.push_back(valid.back());
    QTest::newRow("key twice") << doubled << QStringList{"\"images\"", "twice"};

    QTest::newRow("size one short") << with(valid, "size", hosting::Variant::i4(5639))
                                    << QStringList{"\"size\"", "5639", "5640"};
    // 6580 is 7 * 940, a whole number of records, so nothing but a comparison with the real length
    // of 5640 can find it.
    QTest::newRow("size of seven records") << with(valid, "size", hosting::Variant::i4(6580))
                                           << QStringList{"\"size\"", "6580", "5640"};
    QTest::newRow("size negative")
        << with(valid, "size", hosting::Variant::i4(-1)) << QStringList{"\"size\"", "-1"};
    QTest::newRow("colourdepth 32") << with(valid, "colourdepth", hosting::Variant::i4(32))
                                    << QStringList{"\"colourdepth\"", "32"};

    // 5000 bytes are five records, 4700 bytes, and 300 bytes of the next, which counted from 0 is
    // record 5.
    QTest::newRow("images truncated, size agreeing")
        << validSettings(srb::records(6).first(5000))
        << QStringList{"\"images\"", "5000 bytes", "record 5"};
    QTest::newRow("images oversized, size agreeing")
        << validSettings(srb::records(6) + QByteArray(3, '\0'))
        << QStringList{"\"images\"", "5643 bytes"};
    QByteArray badHeader = srb::records(6);
    // Bytes 30 and 31 of record 3 hold the bits per pixel; 8 replaces 24.
    srb::setU16(badHeader, 3 * 940 + 30, 8);
    QTest::newRow("record header wrong")
        << validSettings(badHeader) << QStringList{"\"images\"", "record 3", "bits per pixel"};

    QString wide = hosting::bytesAsText(srb::records(6)).toText();
    // One character is replaced, not inserted, so the text keeps its length and the size entry
    // stays right. U+20AC is above 0xFF and cannot stand for a byte.
    wide[100] = QChar(0x20ac);
    QTest::newRow("images text holds a non-byte")
        << with(valid, "images", hosting::Variant::text(wide))
        << QStringList{"\"images\"", "U+20ac", "offset 100"};
}

void tst_ImageListComponent::creationFailsNamingTheFault() {
    QFETCH(hosting::StoredSettings, settings);
    QFETCH(QStringList, messageParts);
    const QString message = failureOf([&] { createList(settings); });
    // An empty message has to be ruled out first, or the failure would read as a missing part
    // instead of a creation that went through.
    QVERIFY2(!message.isEmpty(), "creation succeeded");
    for (const QString& part : messageParts)
        QVERIFY2(message.contains(part),
                 qPrintable(QStringLiteral("\"%1\" lacks \"%2\"").arg(message, part)));
}

// Uses two different records: the first is transparent along its diagonal, the second comes from
// records(1).
void tst_ImageListComponent::restoresTheStoredImages() {
    const auto list = createList(validSettings(
        srb::record(srb::distinctColour, [](int x, int y) { return x == y; }) + srb::records(1)));
    QVERIFY(list);
    QCOMPARE(list->imageCount(), 2);
    QCOMPARE(list->image(0).pixel(5, 5), 0u);
    // The neighbour of the transparent pixel keeps its colour, red 81, green 98 and blue 27, which
    // shows that the mask bit hit one pixel and not its row.
    QCOMPARE(list->image(0).pixel(5, 6), srb::distinctColour(5, 6));
    QCOMPARE(list->image(1).size(), QSize(16, 16));
    // -1 and 2 lie just outside the two images; both give a null image, not an error.
    QVERIFY(list->image(-1).isNull());
    QVERIFY(list->image(2).isNull());
}

void tst_ImageListComponent::answersImageCount_data() {
    QTest::addColumn<int>("records");
    // No records means empty bytes and a size of 0, which is a valid list.
    QTest::newRow("none") << 0;
    QTest::newRow("one") << 1;
    QTest::newRow("the stored six") << 6;
}

void tst_ImageListComponent::answersImageCount() {
    QFETCH(int, records);
    const auto list = createList(validSettings(srb::records(records)));
    const hosting::Variant count = list->get(ImageCountId);
    // The count is answered as VT_I2, although the stored numbers are VT_I4.
    QCOMPARE(count.typeName(), QStringLiteral("VT_I2"));
    QCOMPARE(count.toInt32(), records);
}

void tst_ImageListComponent::rejectsBadCalls_data() {
    QTest::addColumn<hosting::DispId>("id");
    QTest::addColumn<hosting::InvokeKind>("kind");
    QTest::addColumn<int>("argumentCount");
    QTest::addColumn<QString>("messagePart");
    QTest::newRow("put") << ImageCountId << hosting::InvokeKind::PropertyPut << 1
                         << QStringLiteral("ImageCount cannot be written");
    QTest::newRow("call") << ImageCountId << hosting::InvokeKind::Method << 0
                          << QStringLiteral("ImageCount cannot be called");
    QTest::newRow("get with an argument")
        << ImageCountId << hosting::InvokeKind::PropertyGet << 1 << QStringLiteral("1 given");
    QTest::newRow("unknown member")
        << hosting::DispId{0x68030006} << hosting::InvokeKind::PropertyGet << 0
        << QStringLiteral("68030006");
}

void tst_ImageListComponent::rejectsBadCalls() {
    QFETCH(hosting::DispId, id);
    QFETCH(hosting::InvokeKind, kind);
    QFETCH(int, argumentCount);
    QFETCH(QString, messagePart);
    const auto list = createList(validSettings());
    // Parentheses pick the constructor taking a count and a value: argumentCount copies of 1, none
    // for 0.
    const std::vector<hosting::Variant> args(static_cast<std::size_t>(argumentCount),
                                             hosting::Variant::i4(1));
    const QString message = failureOf([&] { list->invoke(id, kind, args); });
    QVERIFY2(message.contains(messagePart),
             qPrintable(QStringLiteral("\"%1\" lacks \"%2\"").arg(message, messagePart)));
    // A refused call leaves the list with its six images.
    QCOMPARE(list->imageCount(), 6);
}

QTEST_GUILESS_MAIN(tst_ImageListComponent)
#include "tst_image_list_component.moc"
