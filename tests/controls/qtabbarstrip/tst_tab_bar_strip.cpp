// What the strip on Qt's tab bar does beyond the contract's common cases: the styles
// it refuses, the settings it takes, the pictures, and every way the user changes the
// current tab going through the click events.
#include "tab_bar_strip_component.h"
#include "tab_bar_strip_fixture.h"
#include "tests/support/error_of.h"

#include "hosting/font_object.h"
#include "hosting/image_source.h"
#include "hosting/tab_strip_contract.h"

#include <QTabBar>
#include <QtTest>

using namespace qtabbarstrip;
namespace Member = hosting::TabStripMember;
namespace Event = hosting::TabStripEvent;
using testing::errorOf;
using testing::Sink;
using testing::storedSettings;
using testing::Strip;

// Lets a Variant be a column of the test data.
Q_DECLARE_METATYPE(hosting::Variant)

namespace {

// An image list of two pictures, offered as the SDK's image source.
class TwoPictures final : public hosting::Dispatch, public hosting::ImageSource {
public:
    // Answers no member at all: the strip has to get the pictures through ImageSource, not by
    // invoking something. There is no return because throwUnknownMember always throws.
    hosting::Variant invoke(hosting::DispId id, hosting::InvokeKind kind,
                            std::span<const hosting::Variant>) override {
        hosting::throwUnknownMember(QStringLiteral("TwoPictures"), id, kind);
    }
    int pictureCount() const override { return 2; }
    QImage picture(int index) const override {
        // Indices start at 0. Outside 0 and 1 a null image is the answer, not an error.
        if (index < 0 || index >= 2)
            return {};
        QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
        // One solid colour per picture, so a single pixel tells which one a tab shows.
        image.fill(index == 0 ? Qt::red : Qt::blue);
        return image;
    }
};

// A dispatch object that offers no pictures.
class NoPictures final : public hosting::Dispatch {
public:
    // Refuses every member and is no ImageSource. It serves both as an image list without pictures
    // and as a font entry that holds no font.
    hosting::Variant invoke(hosting::DispId id, hosting::InvokeKind kind,
                            std::span<const hosting::Variant>) override {
        hosting::throwUnknownMember(QStringLiteral("NoPictures"), id, kind);
    }
};

} // namespace

class tst_TabBarStrip : public QObject {
    Q_OBJECT
private slots:
    void storedSettingsFaults_data();
    void storedSettingsFaults();
    void refusedStylesReadOffAfterRebuild();
    void alignSetsTheBarsShape_data();
    void alignSetsTheBarsShape();
    void picturesOfAnImageSource();
    void captionsAreNoAccessKeys();
    void keysNameOneTab();
    void userChangesGoThroughClickEvents_data();
    void userChangesGoThroughClickEvents();
    void failingHandlerStaysInside();
};

// Three kinds of fault share the columns: drop removes the key, a filled value replaces the stored
// one, and an empty value without drop doubles the entry.
void tst_TabBarStrip::storedSettingsFaults_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("drop");
    QTest::addColumn<hosting::Variant>("value");
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::newRow("no width")         << "_extentx" << true  << hosting::Variant()               << "\"_extentx\" is missing";
    QTest::newRow("no font")          << "font"     << true  << hosting::Variant()               << "\"font\" is missing";
    QTest::newRow("no hottrack")      << "hottrack" << true  << hosting::Variant()               << "\"hottrack\" is missing";
    QTest::newRow("height as text")   << "_extenty" << false << hosting::Variant::text("5847")   << "\"_extenty\" must be VT_I4, not VT_BSTR";
    // The type is right here, so this row reaches the range check behind the type check.
    QTest::newRow("negative width")   << "_extentx" << false << hosting::Variant::i4(-5)         << "\"_extentx\" must not be negative, not -5";
    // A VT_I2 of -1 is not taken for true; the entry must be a VT_BOOL.
    QTest::newRow("hottrack as -1")   << "hottrack" << false << hosting::Variant::i2(-1)         << "\"hottrack\" must be VT_BOOL, not VT_I2";
    QTest::newRow("font of no font")  << "font"     << false << hosting::Variant::object(std::make_shared<NoPictures>()) << "\"font\" must hold a font object";
    // A genuine font object, so the entry passes the check that refuses NoPictures and fails on
    // the size of 5000.
    QTest::newRow("font of 5000 points") << "font" << false << hosting::Variant::object(std::make_shared<hosting::FontObject>(hosting::FontDescription{QStringLiteral("Tahoma"), 5000}))
                                         << "\"font\" holds a font that cannot be used";
    QTest::newRow("hottrack twice") << "hottrack" << false << hosting::Variant() << "\"hottrack\" is given twice";
    // clang-format on
}

void tst_TabBarStrip::storedSettingsFaults() {
    QFETCH(QString, key);
    QFETCH(bool, drop);
    QFETCH(hosting::Variant, value);
    QFETCH(QString, expected);
    hosting::StoredSettings settings = storedSettings();
    // Changes the first entry with the key and leaves the loop at once. erase() and push_back()
    // may invalidate the iterator, so it must not be used after them.
    for (auto it = settings.begin(); it != settings.end(); ++it) {
        if (it->key != key)
            continue;
        if (drop)
            settings.erase(it);
        else if (value.type() == hosting::VarType::Empty)
            settings.push_back(*it); // an empty value stands for the key given again
        else
            it->value = value;
        break;
    }
    QWidget parent;
    const QString error = errorOf([&] {
        // No sink is given; the creation is expected to fail before there is any event to raise.
        TabBarStripComponent::create(settings, {&parent, nullptr});
    });
    QVERIFY2(error.contains(expected), qPrintable(error));
    // The parent had no children before, so whatever is found here was left by the failed
    // creation.
    QVERIFY2(parent.findChildren<QWidget*>().isEmpty(), "a refused strip leaves no widget behind");
}

// Writes styles the strip cannot show and checks the two stages: until Rebuild a property reads as
// written and the bar is untouched, afterwards the refused ones read false.
void tst_TabBarStrip::refusedStylesReadOffAfterRebuild() {
    Strip s;
    s.addTab(QStringLiteral("a"), 0, QStringLiteral("A"));
    for (hosting::DispId flag : {Member::MultiLine, Member::Buttons, Member::FlatButtons,
                                 Member::FlatSeparators, Member::HotTrack})
        s.component->put(flag, hosting::Variant::boolean(true));
    // HotTrack is stored as true, so false is the value that proves a write survives Rebuild. It
    // is not among the refused styles.
    s.component->put(Member::HotTrack, hosting::Variant::boolean(false));
    s.component->put(Member::Align, hosting::Variant::i4(2));
    // Read back as written until Rebuild, and the bar still as it was.
    QCOMPARE(s.component->get(Member::MultiLine), hosting::Variant::boolean(true));
    // Align already holds 2, but the bar is still at the top until Rebuild applies it.
    QCOMPARE(s.bar().shape(), QTabBar::RoundedNorth);
    s.component->call(Member::Rebuild);
    // HotTrack is left out of this loop: its false was written by the test, while these four were
    // written as true and turned off by the strip.
    for (hosting::DispId flag :
         {Member::MultiLine, Member::Buttons, Member::FlatButtons, Member::FlatSeparators})
        QCOMPARE(s.component->get(flag), hosting::Variant::boolean(false));
    QCOMPARE(s.component->get(Member::HotTrack), hosting::Variant::boolean(false));
    QCOMPARE(s.component->get(Member::Align), hosting::Variant::i4(2));
    QCOMPARE(s.bar().shape(), QTabBar::RoundedSouth);
}

// The shape is kept as an int, so the column needs no metatype for QTabBar's enum.
void tst_TabBarStrip::alignSetsTheBarsShape_data() {
    QTest::addColumn<int>("align");
    QTest::addColumn<int>("shape");
    QTest::newRow("top") << 0 << int(QTabBar::RoundedNorth);
    QTest::newRow("left") << 1 << int(QTabBar::RoundedWest);
    QTest::newRow("bottom") << 2 << int(QTabBar::RoundedSouth);
    QTest::newRow("right") << 3 << int(QTabBar::RoundedEast);
}

// The bar stands on the edge of its shape, and the client area lies beside it.
void tst_TabBarStrip::alignSetsTheBarsShape() {
    QFETCH(int, align);
    QFETCH(int, shape);
    Strip s;
    s.addTab(QStringLiteral("a"), 0, QStringLiteral("A"));
    s.component->put(Member::Align, hosting::Variant::i4(align));
    // Align has no effect on the bar before this call.
    s.component->call(Member::Rebuild);
    QCOMPARE(int(s.bar().shape()), shape);
    const QRect bar = s.bar().geometry();
    const QRect page = s.component->widget()->rect();
    // The contract's values are divided by 15 to reach pixels, the unit of the bar's geometry.
    // Left and top also count from the host window, so the 8 pixels the fixture moved the widget
    // by are taken off; width and height need no such step.
    const QRect client(s.component->get(Member::ClientLeft).toInt32() / 15 - 8,
                       s.component->get(Member::ClientTop).toInt32() / 15 - 8,
                       s.component->get(Member::ClientWidth).toInt32() / 15,
                       s.component->get(Member::ClientHeight).toInt32() / 15);
    // Indexed by align, so the order has to stay top, left, bottom, right. For align 1 the bar's
    // right edge must lie left of the client area.
    const bool beside[] = {bar.bottom() < client.top(), bar.right() < client.left(),
                           bar.top() > client.bottom(), bar.left() > client.right()};
    QVERIFY2(beside[align], qPrintable(QStringLiteral("bar %1,%2 %3x%4, client %5,%6 %7x%8")
                                           .arg(bar.x())
                                           .arg(bar.y())
                                           .arg(bar.width())
                                           .arg(bar.height())
                                           .arg(client.x())
                                           .arg(client.y())
                                           .arg(client.width())
                                           .arg(client.height())));
    // Being beside the bar is not enough: the client area must not reach beyond the widget either.
    QVERIFY(page.contains(client));
}

// Follows the icons through three states: a tab added before there is a list, tabs added with a
// list, and a list that offers no pictures.
void tst_TabBarStrip::picturesOfAnImageSource() {
    Strip s;
    // Image 1 has no list to come from yet. The number has to be remembered until the list is set.
    s.addTab(QStringLiteral("before the list"), 1, QStringLiteral("A"));
    s.component->put(Member::ImageList, hosting::Variant::object(std::make_shared<TwoPictures>()));
    s.addTab(QStringLiteral("first picture"), 0, QStringLiteral("B"));
    s.addTab(QStringLiteral("none at -1"), -1, QStringLiteral("C"));
    // The pictures are 0 and 1, so 2 is the first index past the end.
    s.addTab(QStringLiteral("none past the end"), 2, QStringLiteral("D"));
    // Takes the centre pixel of the tab's icon. A tab without an icon gives an invalid QColor,
    // which equals QColor() and no real colour. The index is the bar's, counted from 0.
    const auto colour = [&](int tab) {
        const QIcon icon = s.bar().tabIcon(tab);
        return icon.isNull() ? QColor() : QColor(icon.pixmap(16, 16).toImage().pixel(8, 8));
    };
    QCOMPARE(colour(0), QColor(Qt::blue)); // a tab added earlier gets its picture too
    QCOMPARE(colour(1), QColor(Qt::red));
    QCOMPARE(colour(2), QColor());
    QCOMPARE(colour(3), QColor());
    // The contract counts tabs from 1, so tab 4 is the bar's tab 3. Its image number still reads 2
    // although no picture belongs to it.
    QCOMPARE(s.component->get(Member::TabIcon, {hosting::Variant::i4(4)}), hosting::Variant::i4(2));
    // A list that offers no pictures takes them away, without failing.
    s.component->put(Member::ImageList, hosting::Variant::object(std::make_shared<NoPictures>()));
    // Tab 0 had the blue picture a moment ago, so an icon that was not cleared would show.
    QCOMPARE(colour(0), QColor());
    // The pictures are gone, but the number given in AddTab stays.
    QCOMPARE(s.component->get(Member::TabIcon, {hosting::Variant::i4(1)}), hosting::Variant::i4(1));
}

// QTabBar takes "&S" as the access key S, which would change the tab behind the
// events' back.
void tst_TabBarStrip::captionsAreNoAccessKeys() {
    Strip s;
    s.addTab(QStringLiteral("Open"), 0, QStringLiteral("A"));
    s.addTab(QStringLiteral("&Save && Load"), 0, QStringLiteral("B"));
    s.host.activateWindow();
    // Shortcuts reach the active window, so without this wait the key press could go nowhere and
    // the test would pass for the wrong reason.
    QVERIFY(QTest::qWaitForWindowActive(&s.host));
    QTest::keyClick(&s.host, Qt::Key_S, Qt::AltModifier);
    // The first tab is still current. Had "&S" been taken as an access key, tab 2 would be
    // selected now.
    QCOMPARE(s.selected(), 1);
    // Also shows that adding tabs, the first of which became current, raised no click events.
    QCOMPARE(s.sink.lines, QStringList());
    // Whatever is done to the caption for the bar must not show here: the text reads back with its
    // ampersands as given.
    QCOMPARE(s.component->get(Member::TabText, {hosting::Variant::i4(2)}),
             hosting::Variant::text(QStringLiteral("&Save && Load")));
}

// A key names one tab, so a name never has to pick among several; the empty key is no
// key and may repeat.
void tst_TabBarStrip::keysNameOneTab() {
    Strip s;
    s.addTab(QStringLiteral("a"), 0, QStringLiteral("A"));
    s.addTab(QStringLiteral("b"), 0, QString());
    const QString error =
        errorOf([&] { s.addTab(QStringLiteral("again"), 0, QStringLiteral("A")); });
    // The message names the tab that holds the key, counted from 1.
    QVERIFY2(error.contains(QLatin1String("AddTab: the key \"A\" is already used by tab 1")),
             qPrintable(error));
    // The second tab with an empty key, accepted where a second "A" was not.
    s.addTab(QStringLiteral("c"), 0, QString());
    // Three, not four: the refused tab was not added halfway.
    QCOMPARE(s.component->get(Member::TabCount), hosting::Variant::i4(3));
    QCOMPARE(s.component->get(Member::TabText, {hosting::Variant::i4(3)}),
             hosting::Variant::text("c"));
}

// Keys and the wheel move the current tab only through BeforeClick and TabClick.
void tst_TabBarStrip::userChangesGoThroughClickEvents_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("align");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("selected");
    // clang-format off
    QTest::newRow("Right")               << "Right" << 0 << false << QStringList{"BeforeClick 3", "TabClick 3"} << 3;
    QTest::newRow("Left")                << "Left" << 0  << false << QStringList{"BeforeClick 1", "TabClick 1"} << 1;
    QTest::newRow("End")                 << "End" << 0   << false << QStringList{"BeforeClick 4", "TabClick 4"} << 4;
    // Cancelling stops the change between the two events: BeforeClick names tab 3, TabClick does
    // not follow, and tab 2 stays current.
    QTest::newRow("Right cancelled")     << "Right" << 0 << true  << QStringList{"BeforeClick 3"}               << 2;
    QTest::newRow("wheel towards the user") << "wheel down" << 0 << false << QStringList{"BeforeClick 3", "TabClick 3"} << 3;
    QTest::newRow("wheel cancelled")     << "wheel up" << 0 << true << QStringList{"BeforeClick 1"}             << 2;
    // The event carries no tab number, and the selection stays although another tab was hit.
    QTest::newRow("right click")         << "right click" << 0 << false << QStringList{"TabRightClick"}         << 2;
    QTest::newRow("Down on the left")    << "Down"  << 1 << false << QStringList{"BeforeClick 3", "TabClick 3"} << 3;
    // With the tabs stacked along a side, Up and Down are the keys that move, and Left and Right
    // must do nothing. The last row is the reverse for a bar at the top.
    QTest::newRow("Left on the left")    << "Left"  << 1 << false << QStringList{}                            << 2;
    QTest::newRow("Right on the right")  << "Right" << 3 << false << QStringList{}                            << 2;
    QTest::newRow("Up on the top")       << "Up"    << 0 << false << QStringList{}                            << 2;
    // clang-format on
}

// Brings the strip to tab 2, then sends one input and compares the events and the selection it
// leads to.
void tst_TabBarStrip::userChangesGoThroughClickEvents() {
    QFETCH(QString, input);
    QFETCH(int, align);
    QFETCH(bool, cancel);
    QFETCH(QStringList, lines);
    QFETCH(int, selected);
    Strip s;
    // Captions "a" to "d" with the keys "A" to "D".
    for (const char* key : {"A", "B", "C", "D"})
        s.addTab(QString::fromLatin1(key).toLower(), 0, QString::fromLatin1(key));
    s.component->put(Member::Align, hosting::Variant::i4(align));
    // Needed before the input, since the bar takes its new side at Rebuild and tabRect() below
    // depends on it.
    s.component->call(Member::Rebuild);
    // The bar's index 1 is the contract's tab 2.
    QTest::mouseClick(&s.bar(), Qt::LeftButton, {}, s.bar().tabRect(1).center());
    QCOMPARE(s.selected(), 2);
    // Drops the events of the click above. cancel is set after that click for the same reason: a
    // cancelled one would leave tab 1 current.
    s.sink.lines.clear();
    s.sink.cancel = cancel;
    if (input.startsWith(QLatin1String("wheel"))) {
        const QPoint at = s.bar().tabRect(1).center();
        // 120 is one notch of an ordinary wheel; the negative sign turns it towards the user,
        // which moves to the next tab.
        const int delta = input.endsWith(QLatin1String("down")) ? -120 : 120;
        QWheelEvent wheel(at, s.bar().mapToGlobal(at), {}, QPoint(0, delta), Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        // sendEvent() delivers before it returns, so the events are already noted when they are
        // compared.
        QApplication::sendEvent(&s.bar(), &wheel);
    } else if (input == QLatin1String("right click")) {
        // Aims at the fourth tab while the second is current, so a right click that selects would
        // be seen.
        QTest::mouseClick(&s.bar(), Qt::RightButton, {}, s.bar().tabRect(3).center());
    } else {
        // A new key name in the rows needs an entry here; value() returns a zero key for a name it
        // does not find.
        const QHash<QString, Qt::Key> keys = {{QStringLiteral("Right"), Qt::Key_Right},
                                              {QStringLiteral("Left"), Qt::Key_Left},
                                              {QStringLiteral("Up"), Qt::Key_Up},
                                              {QStringLiteral("Down"), Qt::Key_Down},
                                              {QStringLiteral("End"), Qt::Key_End}};
        const Qt::Key key = keys.value(input);
        QTest::keyClick(&s.bar(), key);
    }
    QCOMPARE(s.sink.lines, lines);
    QCOMPARE(s.selected(), selected);
}

// A handler that throws must not stop the click or let the exception out into Qt's event handling;
// the strip writes a warning instead.
void tst_TabBarStrip::failingHandlerStaysInside() {
    Strip s;
    s.addTab(QStringLiteral("a"), 0, QStringLiteral("A"));
    s.addTab(QStringLiteral("b"), 0, QStringLiteral("B"));
    // Only BeforeClick throws in the sink, so TabClick can still be noted.
    s.sink.fail = true;
    // Has to be announced before the click. The test also fails if this exact warning does not
    // arrive.
    QTest::ignoreMessage(QtWarningMsg,
                         "QtTabBarStrip: the handler of event 1 failed: the handler failed");
    QTest::mouseClick(&s.bar(), Qt::LeftButton, {}, s.bar().tabRect(1).center());
    // A failed handler set no cancel flag: the click goes on.
    QCOMPARE(s.sink.lines, (QStringList{"BeforeClick 2", "TabClick 2"}));
    QCOMPARE(s.selected(), 2);
}

// The strip and its host are widgets, so a QApplication is needed here, unlike in the guiless
// tests.
QTEST_MAIN(tst_TabBarStrip)
#include "tst_tab_bar_strip.moc"
