/*
 * Damages one stored setting at a time and checks how the window's creation reacts. A table pairs
 * each change to the settings with the text fragments its error must hold, or with none where the
 * change has to be accepted. For each row the test wraps the chosen component's creator in one
 * that applies the change first, then builds the whole window through that registry. A second test
 * puts values straight into a font object and expects the matching refusals there, with the font
 * left as it was.
 */
#include "components/image_list.h"
#include "components/tab_strip.h"
#include "hosting/runtime_error.h"
#include "tests/support/recording_component.h"
#include "window/frm_tab_test_description.h"
#include "window/frmTabTest.h"
#include "window/pictures/stored_pictures.h"

#include "hosting/font_object.h"

#include <QApplication>
#include <QTest>

#include <cmath>
#include <functional>

// Lets Variant be the type of a test data column, which addColumn and QFETCH store and read by
// metatype.
Q_DECLARE_METATYPE(hosting::Variant)

namespace {

using Settings = hosting::StoredSettings;
using Damage = std::function<void(Settings&)>;

// Gives the first entry with this key, or nullptr when there is none. The pointer goes into the
// list itself, so adding or removing an entry may invalidate it. setImages, retype and font
// dereference the result unchecked and so need a key that is present.
hosting::Variant* find(Settings& settings, const char* key) {
    for (hosting::StoredSetting& setting : settings)
        if (setting.key == QLatin1String(key))
            return &setting.value;
    return nullptr;
}

// Stores the bytes as text, each byte as the character of the same code. With fixSize the "size"
// setting follows the new length, so the damage to the bytes is met on its own. Without it the old
// size stays, as in the row that cuts the bytes to 4700 while "size" is still 5640.
void setImages(Settings& s, const QByteArray& bytes, bool fixSize) {
    *find(s, "images") = hosting::Variant::text(QString::fromLatin1(bytes));
    if (fixSize)
        *find(s, "size") = hosting::Variant::i4(std::int32_t(bytes.size()));
}

// Writes a little-endian field of one record of the stored images.
Damage field(int record, int offset, std::uint32_t value, int width) {
    // Captures by value, because the returned function runs after field has returned and its
    // parameters are gone.
    return [=](Settings& s) {
        QByteArray bytes = pictures::storedImageBytes();
        // Records lie 940 bytes apart and the lowest byte goes first. field(5, 16, 32, 4) starts
        // at 5 * 940 + 16 = 4716 and writes 32, 0, 0, 0.
        for (int i = 0; i < width; ++i)
            bytes[record * 940 + offset + i] = char((value >> (8 * i)) & 0xFF);
        // Overwriting keeps the length, so the stored size still matches and the error has to come
        // from the record itself.
        setImages(s, bytes, false);
    };
}

// Takes out every entry with the key; if there is none, the set stays as it was.
Damage remove(const char* key) {
    return [key](Settings& s) {
        std::erase_if(
            s, [key](const hosting::StoredSetting& e) { return e.key == QLatin1String(key); });
    };
}

// Keeps the value and changes the key, which leaves one required key missing and one unknown key
// present. The rows expect the missing one to be reported.
Damage rename(const char* key, const char* to) {
    return [key, to](Settings& s) {
        for (hosting::StoredSetting& e : s)
            if (e.key == QLatin1String(key))
                e.key = QLatin1String(to);
    };
}

// Replaces the whole variant, so it serves for a wrong type, such as VT_I2 for the size, and also
// for a wrong value of the right type, such as a size of -1.
Damage retype(const char* key, hosting::Variant value) {
    return [key, value](Settings& s) { *find(s, key) = value; };
}

// Appends without looking for the key, which is how a duplicate gets in: adding "hottrack" to a
// set that holds it gives two entries.
Damage addSetting(const char* key, hosting::Variant value) {
    return [key, value](Settings& s) { s.push_back({QLatin1String(key), value}); };
}

// The stored font with one field changed.
Damage font(const std::function<void(hosting::FontDescription&)>& change) {
    return [change](Settings& s) {
        const auto* stored =
            dynamic_cast<const hosting::FontObject*>(find(s, "font")->toObject().get());
        // The change is made to a copy that goes into a new FontObject, so the object held by the
        // settings is replaced rather than altered.
        hosting::FontDescription description = stored->description();
        change(description);
        *find(s, "font") =
            hosting::Variant::object(std::make_shared<hosting::FontObject>(description));
    };
}

Damage fontSize(double size) {
    return font([size](hosting::FontDescription& f) { f.pointSize = size; });
}

Damage fontName(QString name) {
    return font([name](hosting::FontDescription& f) { f.name = name; });
}

// One row of the table. The damage is handed a copy of the stored settings, so it may alter them
// freely.
struct Fault {
    const char* name;
    bool inImageList; // else the tab strip
    Damage damage;
    // Each must occur somewhere in the error text, in any order. An empty list turns the
    // expectation round: the window must be created.
    QStringList fragments;
};

QStringList says(std::initializer_list<const char*> parts) {
    QStringList list;
    for (const char* p : parts)
        list << QString::fromUtf8(p);
    return list;
}

// The table is built on the first call and then shared, so an index taken by the data function is
// valid in the test.
const std::vector<Fault>& faults() {
    // Six records of 940 bytes, 5640 in all. The lambdas capture them by value because the static
    // table outlives this local.
    const QByteArray good = pictures::storedImageBytes();
    static const std::vector<Fault> table = {
        {"images cut by one byte", true,
         [good](Settings& s) { setImages(s, good.left(good.size() - 1), true); },
         says({"ilsIcons", "images", "5639 bytes", "940"})},
        {"images cut to half a record", true,
         [good](Settings& s) { setImages(s, good.left(470), true); },
         says({"ilsIcons", "images", "470"})},
        {"images empty", true, [](Settings& s) { setImages(s, QByteArray(), true); }, {}},
        {"images one byte too many", true, [good](Settings& s) { setImages(s, good + 'x', true); },
         says({"ilsIcons", "images", "5641 bytes"})},
        {"images with a zeroed extra record", true,
         [good](Settings& s) { setImages(s, good + QByteArray(940, 0), true); },
         says({"ilsIcons", "record 6", "record version"})},
        {"images cut, size kept", true,
         [good](Settings& s) { setImages(s, good.left(4700), false); },
         says({"ilsIcons", "\"size\" is 5640", "4700 bytes"})},
        {"size one too large", true, retype("size", hosting::Variant::i4(5641)),
         says({"ilsIcons", "\"size\" is 5641", "5640 bytes"})},
        {"size negative", true, retype("size", hosting::Variant::i4(-1)),
         says({"ilsIcons", "\"size\" is -1"})},
        {"size as VT_I2", true, retype("size", hosting::Variant::i2(5640)),
         says({"ilsIcons", "\"size\"", "VT_I2"})},
        {"record 0 version 2", true, field(0, 0, 2, 4),
         says({"ilsIcons", "record 0", "record version is 2"})},
        {"record 3 signature", true, field(3, 12, 0x58585858, 4),
         says({"ilsIcons", "record 3", "signature"})},
        {"record 5 colour width", true, field(5, 16, 32, 4),
         says({"ilsIcons", "record 5", "colour width is 32"})},
        {"record 1 bits per pixel", true, field(1, 30, 32, 2),
         says({"ilsIcons", "record 1", "colour bits per pixel is 32"})},
        {"record 2 mask height", true, field(2, 860, 15, 4),
         says({"ilsIcons", "record 2", "mask height is 15"})},
        {"record 4 colour padding", true, field(4, 810, 7, 1),
         says({"ilsIcons", "record 4", "colour padding"})},
        {"images as a number", true, retype("images", hosting::Variant::i4(0)),
         says({"ilsIcons", "\"images\"", "VT_I4"})},
        {"images with a wide character", true,
         [good](Settings& s) {
             QString t = QString::fromLatin1(good);
             // U+263A is beyond Latin-1 and so can't stand for one byte. The length is unchanged,
             // which leaves the character at offset 100 as the only fault.
             t[100] = QChar(0x263A);
             *find(s, "images") = hosting::Variant::text(t);
         },
         says({"ilsIcons", "\"images\"", "offset 100"})},
        {"images missing", true, remove("images"), says({"ilsIcons", "\"images\"", "missing"})},
        {"size missing", true, remove("size"), says({"ilsIcons", "\"size\"", "missing"})},
        {"images misspelt", true, rename("images", "imagse"),
         says({"ilsIcons", "\"images\"", "missing"})},
        {"colourdepth 8", true, retype("colourdepth", hosting::Variant::i4(8)),
         says({"ilsIcons", "colourdepth", "8"})},
        {"size twice", true,
         [](Settings& s) {
             // The value equals the byte count, so the repeated key alone is the reason to refuse.
             s.push_back({QStringLiteral("size"), hosting::Variant::i4(5640)});
         },
         says({"ilsIcons", "\"size\"", "twice"})},
        {"strip font missing", false, remove("font"), says({"tabTest", "\"font\"", "missing"})},
        {"strip font as text", false,
         retype("font", hosting::Variant::text(QStringLiteral("Tahoma"))),
         says({"tabTest", "\"font\"", "VT_BSTR"})},
        {"strip font not a font", false, retype("font", hosting::Variant::object(nullptr)),
         says({"tabTest", "\"font\""})},
        {"strip hottrack misspelt", false, rename("hottrack", "hottrak"),
         says({"tabTest", "\"hottrack\"", "missing"})},
        {"strip hottrack as VT_I4", false, retype("hottrack", hosting::Variant::i4(1)),
         says({"tabTest", "\"hottrack\"", "VT_I4"})},
        {"strip extent missing", false, remove("_extentx"),
         says({"tabTest", "\"_extentx\"", "missing"})},
        {"strip extent negative", false, retype("_extenty", hosting::Variant::i4(-5)),
         says({"tabTest", "\"_extenty\"", "-5"})},
        {"strip extent as VT_R8", false, retype("_extentx", hosting::Variant::r8(10821)),
         says({"tabTest", "\"_extentx\"", "VT_R8"})},
        // A stored font is held to the font object's own rules.
        {"strip font weight -1", false, font([](hosting::FontDescription& f) { f.weight = -1; }),
         says({"tabTest", "\"font\"", "weight -1"})},
        {"strip font weight 32767", false,
         font([](hosting::FontDescription& f) { f.weight = 32767; }),
         says({"tabTest", "\"font\"", "weight 32767"})},
        {"strip font size 0", false, fontSize(0), says({"tabTest", "\"font\"", "size 0"})},
        {"strip font size NaN", false, fontSize(std::nan("")),
         says({"tabTest", "\"font\"", "size nan"})},
        {"strip font size infinite", false, fontSize(HUGE_VAL),
         says({"tabTest", "\"font\"", "size inf"})},
        {"strip font size 1e300", false, fontSize(1e300),
         says({"tabTest", "\"font\"", "size 1e+300"})},
        {"strip font size 5000", false, fontSize(5000), says({"tabTest", "\"font\"", "size 5000"})},
        {"strip font name of 100000 characters", false, fontName(QString(100000, QLatin1Char('T'))),
         says({"tabTest", "\"font\"", "100000 characters"})},
        {"strip font name with NUL", false,
         fontName(QStringLiteral("Tah") + QChar(0) + QStringLiteral("oma")),
         says({"tabTest", "\"font\"", "U+0000"})},
        {"strip font charset -5", false, font([](hosting::FontDescription& f) { f.charset = -5; }),
         says({"tabTest", "\"font\"", "charset -5"})},
        // One rule for both components' sets: a key twice is refused, an unknown one passed over.
        {"strip hottrack twice", false, addSetting("hottrack", hosting::Variant::boolean(false)),
         says({"tabTest", "\"hottrack\"", "twice"})},
        {"strip key of a later version",
         false,
         addSetting("tabwidthstyle", hosting::Variant::i4(2)),
         {}},
        {"images key of a later version",
         true,
         addSetting("maskcolour", hosting::Variant::i4(0xC0C0C0)),
         {}},
    };
    return table;
}

} // namespace

// Qt Test runs a test slot once for each row made by the slot of the same name ending in _data, so
// the two names have to change together.
class tst_CreationFaults : public QObject {
    Q_OBJECT
private slots:
    void damagedSettings_data();
    void damagedSettings();
    void fontPutsKeepTheSameRules_data();
    void fontPutsKeepTheSameRules();
};

void tst_CreationFaults::damagedSettings_data() {
    QTest::addColumn<int>("row");
    // Rows carry an index because Fault has no metatype and can't be a column itself.
    for (std::size_t i = 0; i < faults().size(); ++i)
        QTest::newRow(faults()[i].name) << int(i);
}

void tst_CreationFaults::damagedSettings() {
    QFETCH(int, row);
    const Fault& fault = faults()[std::size_t(row)];
    // The registered modules, the one at fault handed the damaged settings in place of
    // the stored ones.
    const rt::ComponentRegistry modules = rt::ComponentRegistry::platform();
    // A copy, so that modules keeps the platform's own creators for the lambda below to call.
    rt::ComponentRegistry registry = modules;
    const QString damagedProgId = QString::fromLatin1(
        fault.inImageList ? components::ImageListProgId : components::TabStripProgId);
    registry.registerClass(damagedProgId,
                           [&](const Settings& settings, const hosting::ComponentSite& site) {
                               Settings copy = settings;
                               fault.damage(copy);
                               // Goes to modules and not to registry, whose entry for this ProgID
                               // is now this lambda and would call itself without end.
                               return modules.create(damagedProgId, copy, site);
                           });
    // Taken before the build as the figure a failed build must return to. Nothing in this function
    // runs the event loop after the throw, so a widget merely queued with deleteLater would still
    // be counted.
    const auto widgetsBefore = QApplication::allWidgets().size();
    std::optional<QString> error;
    std::unique_ptr<frmTabTest> window;
    // Only RuntimeError counts as a refusal; another exception type leaves the test function and
    // never fills error.
    try {
        window = frmTabTest::create(registry, std::make_unique<testing::ScriptedDialogs>());
    } catch (const hosting::RuntimeError& e) {
        error = e.description();
    }
    if (fault.fragments.isEmpty()) {
        // An empty set is a valid list of no images; a key of a later version is passed over.
        QVERIFY2(!error, qPrintable(error.value_or(QString())));
        // Returns before the widget count is compared, since the window is still alive here and
        // its widgets would make the totals differ.
        return;
    }
    QVERIFY2(error, "the window was created from damaged settings");
    // The failure message quotes at most 400 characters of the error, which bounds the output
    // however long the error is.
    for (const QString& fragment : fault.fragments)
        QVERIFY2(error->contains(fragment),
                 qPrintable(QStringLiteral("\"%1\" lacks \"%2\"").arg(error->left(400), fragment)));
    // Nothing half-built is left over.
    QCOMPARE(QApplication::allWidgets().size(), widgetsBefore);
}

// Several rows sit on both sides of a limit: weight 1000 is accepted and 1001 refused, a name of
// 31 characters is accepted and one of 32 refused.
void tst_CreationFaults::fontPutsKeepTheSameRules_data() {
    QTest::addColumn<int>("member");
    QTest::addColumn<hosting::Variant>("value");
    QTest::addColumn<QString>("fragment"); // empty: accepted
    using F = hosting::FontObject;
    // clang-format off
    QTest::newRow("weight -1")     << int(F::Weight) << hosting::Variant::i2(-1) << QStringLiteral("weight -1");
    QTest::newRow("weight 1000")   << int(F::Weight) << hosting::Variant::i2(1000) << QString();
    QTest::newRow("weight 1001")   << int(F::Weight) << hosting::Variant::i2(1001) << QStringLiteral("weight 1001");
    QTest::newRow("charset -5")    << int(F::Charset) << hosting::Variant::i2(-5) << QStringLiteral("charset -5");
    QTest::newRow("charset 255")   << int(F::Charset) << hosting::Variant::i2(255) << QString();
    QTest::newRow("size 0")        << int(F::Size) << hosting::Variant::r8(0) << QStringLiteral("size 0");
    // NaN compares false with every bound, so a check written as "below the minimum or above the
    // maximum" would let it through.
    QTest::newRow("size NaN")      << int(F::Size) << hosting::Variant::r8(std::nan("")) << QStringLiteral("size nan");
    QTest::newRow("name with NUL") << int(F::Name) << hosting::Variant::text(QStringLiteral("A") + QChar(0)) << QStringLiteral("U+0000");
    QTest::newRow("name of 32")    << int(F::Name) << hosting::Variant::text(QString(32, QLatin1Char('A'))) << QStringLiteral("32 characters");
    QTest::newRow("name of 31")    << int(F::Name) << hosting::Variant::text(QString(31, QLatin1Char('A'))) << QString();
    // clang-format on
}

void tst_CreationFaults::fontPutsKeepTheSameRules() {
    QFETCH(int, member);
    QFETCH(hosting::Variant, value);
    QFETCH(QString, fragment);
    hosting::FontObject font(hosting::FontDescription{QStringLiteral("Tahoma")});
    // Held by value, so a put that changed the font could not change this too.
    const hosting::FontDescription before = font.description();
    std::optional<QString> error;
    try {
        font.put(member, value);
    } catch (const hosting::RuntimeError& e) {
        error = e.description();
    }
    // Fails both ways: on an error for an accepted value and on silence for a refused one.
    QCOMPARE(error.has_value(), !fragment.isEmpty());
    if (error) {
        QVERIFY2(error->contains(fragment), qPrintable(*error));
        // A refused put must be all or nothing, with no field changed before the throw.
        QVERIFY(font.description() == before);
    }
}

// Starts a QApplication, which has to exist before the window's widgets are built.
QTEST_MAIN(tst_CreationFaults)
#include "tst_creation_faults.moc"
