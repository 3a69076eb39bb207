#include "tab_strip_contract.h"

#include "hosted_component.h"

#include "components/image_list.h"
#include "components/tab_strip.h"
#include "tests/support/error_of.h"
#include "window/frm_tab_test_description.h"

#include <QtTest>

#include <cmath>

Q_DECLARE_METATYPE(rt::Variant)
Q_DECLARE_METATYPE(std::vector<rt::Variant>)

namespace conformance {

namespace Id = components::TabStripId;
using testing::errorOf;

namespace {

constexpr int TwipsPerPixel = 15;
// How far the client area may stay from an edge of the strip, or from the tabs on
// their edge: room for a page frame or a gap, not for a row of tabs.
constexpr int FrameSlack = 8;

rt::Variant i4(int value) {
    return rt::Variant::i4(value);
}

rt::Variant text(const char* value) {
    return rt::Variant::text(QString::fromUtf8(value));
}

QString rectText(const QRect& r) {
    return QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

bool isVertical(int align) {
    return align == 1 || align == 3;
}

// The client rectangle read from the strip, in the strip's own pixels, against where
// the tabs are as clicks find them and where Qt placed the strip's widget. The empty
// text when they agree; otherwise both sides.
QString clientMismatch(HostedStrip& s, const QString& step) {
    // Read first, before anything else can lay the strip out.
    const QRect twips = s.clientTwips();
    const int align = s.strip().get(Id::Align).toInt32();
    const bool hasTabs = s.strip().get(Id::TabCount).toInt32() > 0;
    const QRect place = s.placeInHost();
    const auto pixels = [](int twip) { return int(std::lround(twip / double(TwipsPerPixel))); };
    const QRect client(pixels(twips.left()) - place.x(), pixels(twips.top()) - place.y(),
                       pixels(twips.width()), pixels(twips.height()));
    const QString prefix = step + QStringLiteral(": client ") + rectText(client) +
                           QStringLiteral(" in a strip of ") + QString::number(place.width()) +
                           QStringLiteral(" x ") + QString::number(place.height()) +
                           QStringLiteral(" at ") + QString::number(place.x()) +
                           QStringLiteral(", ") + QString::number(place.y()) + QStringLiteral(": ");
    const TabMap map = s.scan();
    const QRect strip(QPoint(0, 0), place.size());
    if (!strip.adjusted(-1, -1, 1, 1).contains(client))
        return prefix + QStringLiteral("lies outside the strip");
    if (const auto hit = map.hitInside(client.adjusted(1, 1, -1, -1)))
        return prefix + QStringLiteral("a click at %1, %2 inside it reaches a tab")
                            .arg(hit->x())
                            .arg(hit->y());
    if (hasTabs && map.tabs().empty())
        return prefix + QStringLiteral("no click reaches a tab");
    const QRect tabs = map.tabBounds();
    // From each edge of the strip to the client area; on the tabs' edge, from the tabs.
    int gaps[4] = {client.top(), client.left(), strip.bottom() - client.bottom(),
                   strip.right() - client.right()};
    if (hasTabs) {
        switch (align) {
        case 0:
            gaps[0] = client.top() - tabs.bottom() - 1;
            break;
        case 1:
            gaps[1] = client.left() - tabs.right() - 1;
            break;
        case 2:
            gaps[2] = tabs.top() - client.bottom() - 1;
            break;
        default:
            gaps[3] = tabs.left() - client.right() - 1;
            break;
        }
    }
    const char* edges[4] = {"top", "left", "bottom", "right"};
    for (int edge = 0; edge < 4; ++edge) {
        if (!hasTabs && edge == align)
            continue; // an empty strip may keep the room of a row
        // The scan finds the tabs to within its step.
        if (gaps[edge] > FrameSlack + map.step() || gaps[edge] < -map.step())
            return prefix +
                   QStringLiteral("%1 pixels between it and the %2 %3 (tabs at %4)")
                       .arg(gaps[edge])
                       .arg(QLatin1String(edge == align && hasTabs ? "tabs on the" : "strip's"))
                       .arg(QLatin1String(edges[edge]))
                       .arg(rectText(tabs));
    }
    return {};
}

// Whether a hovered tab looks other than when the mouse is away.
bool hoverShows(HostedStrip& s, QPoint over) {
    const QPoint away(s.host.width() - 2, s.host.height() - 2);
    QTest::mouseMove(&s.host, away);
    QCoreApplication::processEvents();
    const QImage without = s.widget()->grab().toImage();
    QTest::mouseMove(&s.host, s.widget()->mapTo(&s.host, over));
    QCoreApplication::processEvents();
    const QImage with = s.widget()->grab().toImage();
    QTest::mouseMove(&s.host, away);
    QCoreApplication::processEvents();
    return with != without;
}

} // namespace

void TabStripContract::createdFromStoredSettings_data() {
    QTest::addColumn<bool>("hotTrack");
    QTest::newRow("hottrack true, as the tester stores it") << true;
    QTest::newRow("hottrack false") << false;
}

void TabStripContract::createdFromStoredSettings() {
    QFETCH(bool, hotTrack);
    rt::StoredSettings settings = window::tabStripStoredSettings();
    for (rt::StoredSetting& setting : settings)
        if (setting.key == QLatin1String("hottrack"))
            setting.value = rt::Variant::boolean(hotTrack);
    HostedStrip s(settings);
    QCOMPARE(s.strip().get(Id::HotTrack).toBool(), hotTrack);
    QCOMPARE(s.strip().get(Id::TabCount).toInt32(), 0);
    QCOMPARE(s.widget()->parentWidget(), &s.host);
    // "_extentx" 10821 and "_extenty" 5847 hundredths of a millimetre: 6135 x 3315 twips.
    QVERIFY2(std::abs(s.widget()->width() - 409) <= 1 && std::abs(s.widget()->height() - 221) <= 1,
             qPrintable(rectText(s.widget()->geometry())));
}

// Tabs A B C, then AddTab in the form of the row; the keys after it and the new tab's
// position.
void TabStripContract::addTabForms_data() {
    QTest::addColumn<rt::Variant>("before");
    QTest::addColumn<bool>("byReference"); // caption and key by reference, four arguments
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("at");
    // clang-format off
    QTest::newRow("-1 as VT_I2, five by value")   << rt::Variant::i2(-1) << false << "A B C N" << 4;
    QTest::newRow("-1 as VT_I2, by reference")    << rt::Variant::i2(-1) << true  << "A B C N" << 4;
    QTest::newRow("before a key")                 << text("B")           << true  << "A N B C" << 2;
    QTest::newRow("before the first by key")      << text("A")           << false << "N A B C" << 1;
    QTest::newRow("\"2\" names the second tab")   << text("2")           << true  << "A N B C" << 2;
    QTest::newRow("\"1\" names the first tab")    << text("1")           << true  << "N A B C" << 1;
    QTest::newRow("\"3\" names the last tab")     << text("3")           << false << "A B N C" << 3;
    // clang-format on
}

void TabStripContract::addTabForms() {
    QFETCH(rt::Variant, before);
    QFETCH(bool, byReference);
    QFETCH(QString, keys);
    QFETCH(int, at);
    HostedStrip s;
    s.addLetterTabs();
    rt::Variant caption = text("New & more");
    rt::Variant key = text("N");
    if (byReference)
        s.strip().call(Id::AddTab,
                       {rt::Variant::byRef(caption), i4(4), before, rt::Variant::byRef(key)});
    else
        s.strip().call(Id::AddTab, {caption, i4(4), before, key, i4(77)});
    QCOMPARE(s.keys(), keys);
    QCOMPARE(s.strip().get(Id::TabCount).toInt32(), 4);
    QCOMPARE(s.strip().get(Id::TabText, {i4(at)}).toText(), QStringLiteral("New & more"));
    QCOMPARE(s.strip().get(Id::TabIcon, {i4(at)}).toInt32(), 4);
    if (!byReference)
        QCOMPARE(s.strip().get(Id::TabItemData, {i4(at)}).toInt32(), 77);
    // The tabs that were there keep their values.
    const int b = int(keys.split(QLatin1Char(' ')).indexOf(QLatin1String("B"))) + 1;
    QCOMPARE(s.strip().get(Id::TabText, {i4(b)}).toText(), QStringLiteral("b"));
    QCOMPARE(s.strip().get(Id::TabItemData, {i4(b)}).toInt32(), 20);
}

// The tester's six tabs, read by each member in each of its forms.
void TabStripContract::indexedReads_data() {
    QTest::addColumn<int>("member");
    QTest::addColumn<bool>("byReference");
    QTest::addColumn<QStringList>("expected");
    const QStringList keys = {"EDITOR", "FORMAT", "GENERAL", "DOCKING", "ENVIRONMENT", "ADVANCED"};
    // clang-format off
    QTest::newRow("TabKey by value")     << int(Id::TabKey)      << false << keys;
    QTest::newRow("TabKey by reference") << int(Id::TabKey)      << true  << keys;
    QTest::newRow("TabText")             << int(Id::TabText)     << false
        << QStringList{"Editor", "Editor Format", "General", "Docking", "Environment", "Advanced"};
    QTest::newRow("TabIcon")             << int(Id::TabIcon)     << false
        << QStringList{"0", "1", "2", "3", "4", "5"};
    QTest::newRow("TabItemData")         << int(Id::TabItemData) << false
        << QStringList{"1000", "2000", "3000", "4000", "5000", "6000"};
    // clang-format on
}

void TabStripContract::indexedReads() {
    QFETCH(int, member);
    QFETCH(bool, byReference);
    QFETCH(QStringList, expected);
    HostedStrip s;
    s.addTesterTabs();
    QStringList read;
    for (int i = 1; i <= 6; ++i) {
        rt::Variant index = i4(i);
        const rt::Variant value = byReference ? s.strip().get(member, {rt::Variant::byRef(index)})
                                              : s.strip().get(member, {index});
        read << value.toText();
    }
    QCOMPARE(read, expected);
}

// Tabs A B C D with C selected by a click; RemoveTab with the row's answer.
void TabStripContract::removeTab_data() {
    QTest::addColumn<QString>("answer"); // "*" is the tester's default, the selected key
    QTest::addColumn<QString>("keys");
    // clang-format off
    QTest::newRow("a key")                   << "A" << "B C D";
    QTest::newRow("a position")              << "4" << "A B C";
    QTest::newRow("\"1\" names the first")   << "1" << "B C D";
    QTest::newRow("the selected tab's key")  << "*" << "A B D";
    // clang-format on
}

void TabStripContract::removeTab() {
    QFETCH(QString, answer);
    QFETCH(QString, keys);
    HostedStrip s;
    for (const char* key : {"A", "B", "C", "D"})
        s.addTab(QString::fromLatin1(key).toLower(), 0, QString::fromLatin1(key), 0);
    const TabMap map = s.scan();
    const auto third = map.pointOf(3);
    QVERIFY2(third, "no click reaches tab 3");
    s.click(*third);
    QCOMPARE(s.selected(), 3);
    if (answer == QLatin1String("*"))
        answer = s.strip().get(Id::TabKey, {s.strip().get(Id::SelectedTab)}).toText();
    s.strip().call(Id::RemoveTab, {rt::Variant::text(answer)});
    QCOMPARE(s.keys(), keys);
    const int selected = s.selected();
    QVERIFY2(selected >= 1 && selected <= 3, qPrintable(QString::number(selected)));
}

void TabStripContract::clearTabs() {
    HostedStrip s;
    s.addTesterTabs();
    s.strip().call(Id::ClearTabs);
    QCOMPARE(s.strip().get(Id::TabCount).toInt32(), 0);
    QCOMPARE(s.keys(), QString());
    s.addTab(QStringLiteral("Again"), 1, QStringLiteral("AGAIN"), 5);
    QCOMPARE(s.keys(), QStringLiteral("AGAIN"));
    QCOMPARE(s.selected(), 1);
}

// The tester reads TabKey(SelectedTab) without checking SelectedTab, in any state.
void TabStripContract::selectedTabKeyReadsUnchecked_data() {
    QTest::addColumn<int>("tabs");
    QTest::addColumn<QString>("then");
    // clang-format off
    QTest::newRow("never had tabs")           << 0 << "";
    QTest::newRow("one tab")                  << 1 << "";
    QTest::newRow("emptied by ClearTabs")     << 3 << "clear";
    QTest::newRow("the selected tab removed") << 3 << "remove selected";
    QTest::newRow("the last tab removed")     << 1 << "remove selected";
    // clang-format on
}

void TabStripContract::selectedTabKeyReadsUnchecked() {
    QFETCH(int, tabs);
    QFETCH(QString, then);
    HostedStrip s;
    s.addTabs(tabs);
    if (then == QLatin1String("clear"))
        s.strip().call(Id::ClearTabs);
    if (then == QLatin1String("remove selected"))
        s.strip().call(Id::RemoveTab, {rt::Variant::text(QString::number(s.selected()))});
    const int count = s.strip().get(Id::TabCount).toInt32();
    const rt::Variant selected = s.strip().get(Id::SelectedTab);
    const QString error = errorOf([&] { s.strip().get(Id::TabKey, {selected}); });
    QVERIFY2(error.isEmpty(), qPrintable(error));
    if (count > 0)
        QVERIFY2(selected.toInt32() >= 1 && selected.toInt32() <= count,
                 qPrintable(selected.debugText()));
}

// Calls that cannot be done on tabs A B C: each fails with a description that names
// the member, and the strip stays as it was.
void TabStripContract::refusedCalls_data() {
    QTest::addColumn<int>("member");
    QTest::addColumn<int>("kind");
    QTest::addColumn<std::vector<rt::Variant>>("arguments");
    QTest::addColumn<QString>("named"); // the member the message names
    const int get = int(rt::InvokeKind::PropertyGet), put = int(rt::InvokeKind::PropertyPut),
              call = int(rt::InvokeKind::Method);
    const auto add = [](const char* before) {
        return std::vector<rt::Variant>{text("n"), i4(0), text(before), text("N")};
    };
    // clang-format off
    QTest::newRow("insert before an unknown key") << int(Id::AddTab) << call << add("Z") << "AddTab";
    QTest::newRow("insert before \"4\" of 3")     << int(Id::AddTab) << call << add("4") << "AddTab";
    QTest::newRow("insert before \"0\"")          << int(Id::AddTab) << call << add("0") << "AddTab";
    QTest::newRow("AddTab with three arguments")  << int(Id::AddTab) << call
        << std::vector<rt::Variant>{text("n"), i4(0), rt::Variant::i2(-1)} << "AddTab";
    QTest::newRow("remove an unknown key")        << int(Id::RemoveTab) << call
        << std::vector<rt::Variant>{text("Z")} << "RemoveTab";
    QTest::newRow("remove \"4\" of 3")            << int(Id::RemoveTab) << call
        << std::vector<rt::Variant>{text("4")} << "RemoveTab";
    QTest::newRow("remove the empty answer")      << int(Id::RemoveTab) << call
        << std::vector<rt::Variant>{text("")} << "RemoveTab";
    QTest::newRow("TabText of tab 0")             << int(Id::TabText) << get
        << std::vector<rt::Variant>{i4(0)} << "TabText";
    QTest::newRow("TabKey of tab 4 of 3")         << int(Id::TabKey) << get
        << std::vector<rt::Variant>{i4(4)} << "TabKey";
    QTest::newRow("TabIcon of tab -1")            << int(Id::TabIcon) << get
        << std::vector<rt::Variant>{i4(-1)} << "TabIcon";
    QTest::newRow("TabItemData of tab \"x\"")     << int(Id::TabItemData) << get
        << std::vector<rt::Variant>{text("x")} << "TabItemData";
    QTest::newRow("Align 4")                      << int(Id::Align) << put
        << std::vector<rt::Variant>{i4(4)} << "Align";
    QTest::newRow("Align -1")                     << int(Id::Align) << put
        << std::vector<rt::Variant>{i4(-1)} << "Align";
    QTest::newRow("TabCount written")             << int(Id::TabCount) << put
        << std::vector<rt::Variant>{i4(9)} << "TabCount";
    // clang-format on
}

void TabStripContract::refusedCalls() {
    QFETCH(int, member);
    QFETCH(int, kind);
    QFETCH(std::vector<rt::Variant>, arguments);
    QFETCH(QString, named);
    HostedStrip s;
    s.addLetterTabs();
    const int selected = s.selected();
    const QString message =
        errorOf([&] { s.strip().invoke(member, rt::InvokeKind(kind), arguments); });
    QVERIFY2(!message.isEmpty(), "the call was not refused");
    QVERIFY2(message.contains(named), qPrintable(message));
    QCOMPARE(s.keys(), QStringLiteral("A B C"));
    QCOMPARE(s.selected(), selected);
    QCOMPARE(s.strip().get(Id::Align).toInt32(), 0);
    QCOMPARE(s.events.lines(), QStringList());
}

// Clicks on the tester's six tabs, tab 1 selected: the events in order, and what the
// strip answers inside each handler.
void TabStripContract::clickEvents_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("selected"); // after the click; 0 where it is the strip's choice
    const int left = int(Qt::LeftButton), right = int(Qt::RightButton);
    // clang-format off
    QTest::newRow("another tab")            << 3 << left  << false << QStringList{"BeforeClick 3", "TabClick 3"} << 3;
    QTest::newRow("the selected tab")       << 1 << left  << false << QStringList{"BeforeClick 1", "TabClick 1"} << 1;
    QTest::newRow("the last tab")           << 6 << left  << false << QStringList{"BeforeClick 6", "TabClick 6"} << 6;
    QTest::newRow("cancelled in BeforeClick") << 3 << left << true << QStringList{"BeforeClick 3"} << 1;
    QTest::newRow("right click")            << 2 << right << false << QStringList{"TabRightClick"} << 0;
    // clang-format on
}

void TabStripContract::clickEvents() {
    QFETCH(int, tab);
    QFETCH(int, button);
    QFETCH(bool, cancel);
    QFETCH(QStringList, lines);
    QFETCH(int, selected);
    HostedStrip s;
    s.addTesterTabs();
    const TabMap map = s.scan();
    const auto point = map.pointOf(tab);
    QVERIFY2(point, qPrintable(QStringLiteral("no click reaches tab ") + QString::number(tab)));
    QCOMPARE(s.selected(), 1);
    s.events.cancelBeforeClick = cancel;
    s.click(*point, Qt::MouseButton(button));
    QCOMPARE(s.events.lines(), lines);
    const QStringList captions = {"Editor",  "Editor Format", "General",
                                  "Docking", "Environment",   "Advanced"};
    for (const RaisedEvent& event : s.events.events) {
        QVERIFY2(event.readError.isEmpty(),
                 qPrintable(event.line + QStringLiteral(": ") + event.readError));
        if (event.line.startsWith(QLatin1String("TabRightClick"))) {
            QCOMPARE(event.argumentTypes, QString());
            continue;
        }
        QCOMPARE(event.caption, captions[tab - 1]);
        if (event.line.startsWith(QLatin1String("BeforeClick"))) {
            QCOMPARE(event.argumentTypes, QStringLiteral("VT_I4 VT_BYREF|VT_BOOL"));
            QCOMPARE(event.selected, 1); // before the click takes effect
        } else {
            QCOMPARE(event.argumentTypes, QStringLiteral("VT_I4"));
            QCOMPARE(event.selected, tab); // the state is whole when TabClick comes
        }
    }
    if (selected != 0)
        QCOMPARE(s.selected(), selected);
}

// Handlers that call back into the strip while it raises its events.
void TabStripContract::handlersCallBack_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("keys");     // after the click
    QTest::addColumn<QString>("selected"); // the key of the selected tab after it, or ""
    // clang-format off
    QTest::newRow("BeforeClick adds a tab in front")  << "before: add first"   << "NEW EDITOR FORMAT GENERAL" << "GENERAL";
    QTest::newRow("TabClick removes the clicked tab") << "click: remove lTab"  << "EDITOR FORMAT"             << "";
    QTest::newRow("BeforeClick removes the clicked")  << "before: remove lTab" << "EDITOR FORMAT"             << "";
    QTest::newRow("TabClick clears the strip")        << "click: clear"        << ""                          << "";
    // clang-format on
}

void TabStripContract::handlersCallBack() {
    QFETCH(QString, action);
    QFETCH(QString, keys);
    QFETCH(QString, selected);
    HostedStrip s;
    s.addTesterTabs(3);
    const auto point = s.scan().pointOf(3);
    QVERIFY(point);
    const QString when = action.section(QStringLiteral(": "), 0, 0);
    const QString what = action.section(QStringLiteral(": "), 1);
    bool done = false;
    s.events.during = [&](const RaisedEvent& event) {
        if (done ||
            !event.line.startsWith(when == QLatin1String("before") ? "BeforeClick" : "TabClick"))
            return;
        done = true;
        if (what == QLatin1String("add first"))
            s.strip().call(Id::AddTab, {text("New"), i4(0), text("1"), text("NEW")});
        else if (what == QLatin1String("remove lTab"))
            s.strip().call(Id::RemoveTab, {rt::Variant::text(QString::number(event.lTab))});
        else
            s.strip().call(Id::ClearTabs);
    };
    s.click(*point);
    s.events.during = nullptr;
    QVERIFY(done);
    QCOMPARE(s.keys(), keys);
    // Every lTab named a tab that the reads inside the handler accepted.
    for (const RaisedEvent& event : s.events.events)
        QVERIFY2(event.readError.isEmpty(),
                 qPrintable(event.line + QStringLiteral(": ") + event.readError));
    if (!selected.isEmpty())
        QCOMPARE(s.strip().get(Id::TabKey, {s.strip().get(Id::SelectedTab)}).toText(), selected);
    const QString error =
        errorOf([&] { s.strip().get(Id::TabKey, {s.strip().get(Id::SelectedTab)}); });
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TabStripContract::callsRaiseNoClickEvents() {
    HostedStrip s;
    s.addTabs(4);
    s.strip().call(Id::RemoveTab, {text("1")});
    s.strip().call(Id::AddTab, {text("x"), i4(1), text("2"), text("X")});
    s.applyStyle(true, true, true, true, false, 3);
    s.strip().get(Id::ClientLeft);
    s.strip().call(Id::ClearTabs);
    QCOMPARE(s.events.lines(), QStringList());
}

// The client rectangle after each change, against the tabs that clicks find and the
// place Qt gave the strip's widget.
void TabStripContract::clientRect_data() {
    QTest::addColumn<int>("align");
    QTest::addColumn<int>("tabs");
    QTest::addColumn<QRect>("place"); // the container's Move, in host pixels
    QTest::addColumn<bool>("hidden"); // moved and read while the host is hidden
    // clang-format off
    QTest::newRow("top, three tabs")          << 0 << 3 << QRect(20, 30, 300, 200) << false;
    QTest::newRow("left, three tabs")         << 1 << 3 << QRect(20, 30, 300, 200) << false;
    QTest::newRow("bottom, three tabs")       << 2 << 3 << QRect(0, 0, 440, 320)   << false;
    QTest::newRow("right, three tabs")        << 3 << 3 << QRect(8, 8, 409, 221)   << false;
    QTest::newRow("top, the tester's six")    << 0 << 6 << QRect(8, 8, 424, 304)   << false;
    QTest::newRow("top, no tabs")             << 0 << 0 << QRect(8, 8, 409, 221)   << false;
    QTest::newRow("left, no tabs")            << 1 << 0 << QRect(8, 8, 409, 221)   << false;
    QTest::newRow("top, moved while hidden")  << 0 << 3 << QRect(30, 20, 250, 150) << true;
    QTest::newRow("right, moved while hidden") << 3 << 3 << QRect(30, 20, 250, 150) << true;
    QTest::newRow("top, smaller than its tabs") << 0 << 6 << QRect(8, 8, 150, 100) << false;
    // clang-format on
}

void TabStripContract::clientRect() {
    QFETCH(int, align);
    QFETCH(int, tabs);
    QFETCH(QRect, place);
    QFETCH(bool, hidden);
    HostedStrip s;
    s.addTabs(tabs);
    QString mismatch = clientMismatch(s, QStringLiteral("created"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    s.applyStyle(false, false, false, false, true, align);
    mismatch = clientMismatch(s, QStringLiteral("after Rebuild"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    if (hidden)
        s.host.hide();
    s.move(place);
    const QRect readHidden = s.clientTwips();
    if (hidden) {
        s.host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.host));
        QCOMPARE(s.clientTwips(), readHidden);
    }
    mismatch = clientMismatch(s, QStringLiteral("after Move"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    const rt::Variant first = tabs > 0 ? text("1") : rt::Variant::i2(-1);
    s.strip().call(Id::AddTab, {text("A longer caption"), i4(2), first, text("LONG")});
    mismatch = clientMismatch(s, QStringLiteral("after AddTab"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    s.strip().call(Id::RemoveTab, {text("LONG")});
    mismatch = clientMismatch(s, QStringLiteral("after RemoveTab"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    s.strip().call(Id::ClearTabs);
    mismatch = clientMismatch(s, QStringLiteral("after ClearTabs"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// A written style, with thirty tabs so that one row cannot hold them.
void TabStripContract::styleReadBack_data() {
    QTest::addColumn<bool>("multiLine");
    QTest::addColumn<bool>("buttons");
    QTest::addColumn<bool>("flatButtons");
    QTest::addColumn<bool>("flatSeparators");
    QTest::addColumn<bool>("hotTrack");
    QTest::addColumn<int>("align");
    // clang-format off
    //                                               multi  buttons flatB  flatS  hot    align
    QTest::newRow("all off, top")                 << false << false << false << false << false << 0;
    QTest::newRow("multi-line, top")              << true  << false << false << false << true  << 0;
    QTest::newRow("multi-line, left")             << true  << false << false << false << false << 1;
    QTest::newRow("hot track, bottom")            << false << false << false << false << true  << 2;
    QTest::newRow("right")                        << false << false << false << false << false << 3;
    QTest::newRow("buttons")                      << false << true  << false << false << true  << 0;
    QTest::newRow("flat buttons")                 << false << true  << true  << false << false << 0;
    QTest::newRow("flat buttons and separators")  << false << true  << true  << true  << true  << 2;
    QTest::newRow("everything, right")            << true  << true  << true  << true  << true  << 3;
    // clang-format on
}

void TabStripContract::styleReadBack() {
    QFETCH(bool, multiLine);
    QFETCH(bool, buttons);
    QFETCH(bool, flatButtons);
    QFETCH(bool, flatSeparators);
    QFETCH(bool, hotTrack);
    QFETCH(int, align);
    HostedStrip s;
    s.addTabs(30);
    const QString keys = s.keys();
    const struct {
        rt::DispId id;
        bool written;
        const char* name;
    } flags[] = {{Id::MultiLine, multiLine, "MultiLine"},
                 {Id::Buttons, buttons, "Buttons"},
                 {Id::FlatButtons, flatButtons, "FlatButtons"},
                 {Id::FlatSeparators, flatSeparators, "FlatSeparators"},
                 {Id::HotTrack, hotTrack, "HotTrack"}};
    for (const auto& flag : flags)
        s.strip().put(flag.id, rt::Variant::boolean(flag.written));
    s.strip().put(Id::Align, i4(align));
    for (const auto& flag : flags)
        QVERIFY2(s.strip().get(flag.id).toBool() == flag.written,
                 qPrintable(QLatin1String(flag.name) + QStringLiteral(" before Rebuild")));
    QCOMPARE(s.strip().get(Id::Align).toInt32(), align);

    s.strip().call(Id::Rebuild);
    // What the strip could not apply reads back as off.
    for (const auto& flag : flags) {
        const bool now = s.strip().get(flag.id).toBool();
        QVERIFY2(now == flag.written || !now,
                 qPrintable(QLatin1String(flag.name) + QStringLiteral(" reads on after Rebuild")));
    }
    const int shownAlign = s.strip().get(Id::Align).toInt32();
    QVERIFY2(shownAlign == align || shownAlign == 0, qPrintable(QString::number(shownAlign)));
    QCOMPARE(s.keys(), keys);
    QCOMPARE(s.strip().get(Id::TabIcon, {i4(7)}).toInt32(), 1);

    // What reads back is what shows.
    const TabMap map = s.scan();
    QVERIFY2(map.side() == shownAlign,
             qPrintable(QStringLiteral("Align reads ") + QString::number(shownAlign) +
                        QStringLiteral(", the tabs stand on edge ") +
                        QString::number(map.side().value_or(-1))));
    const bool multiLineNow = s.strip().get(Id::MultiLine).toBool();
    const int rows = map.rowsAcross(isVertical(shownAlign));
    QVERIFY2(multiLineNow == (rows > 1),
             qPrintable(QStringLiteral("MultiLine reads ") +
                        QLatin1String(multiLineNow ? "on" : "off") +
                        QStringLiteral(", the tabs stand in ") + QString::number(rows) +
                        QStringLiteral(" rows")));
    const bool hotTrackNow = s.strip().get(Id::HotTrack).toBool();
    std::optional<QPoint> other;
    for (int tab : map.tabs())
        if (tab != s.selected() && !other)
            other = map.pointOf(tab);
    QVERIFY2(other, "no click reaches a tab that is not selected");
    QVERIFY2(hoverShows(s, *other) == hotTrackNow,
             qPrintable(QStringLiteral("HotTrack reads ") +
                        QLatin1String(hotTrackNow ? "on" : "off") +
                        QStringLiteral(", the hovered tab looks ") +
                        QLatin1String(hotTrackNow ? "the same" : "different")));
}

// Tabs show the pictures of the attached list, before and after Rebuild: the strip
// looks other than the same strip without a list.
void TabStripContract::imageListAttached() {
    HostedStrip pictured;
    pictured.attachImageList();
    HostedStrip plain;
    for (HostedStrip* s : {&pictured, &plain})
        s->addTesterTabs();
    QVERIFY2(pictured.widget()->grab().toImage() != plain.widget()->grab().toImage(),
             "the tabs show no pictures");
    for (HostedStrip* s : {&pictured, &plain})
        s->applyStyle(false, false, false, false, true, 2);
    QVERIFY2(pictured.widget()->grab().toImage() != plain.widget()->grab().toImage(),
             "Rebuild lost the pictures");
    QCOMPARE(pictured.keys(), QStringLiteral("EDITOR FORMAT GENERAL DOCKING ENVIRONMENT ADVANCED"));
    for (int i = 1; i <= 6; ++i)
        QCOMPARE(pictured.strip().get(Id::TabIcon, {i4(i)}).toInt32(), i - 1);
}

// The tester may pass -1 or ImageCount as the image index; it relies on nothing but
// the call's ending, with the tab or with a description.
void TabStripContract::imageIndexEdges_data() {
    QTest::addColumn<int>("image");
    QTest::newRow("-1") << -1;
    QTest::newRow("ImageCount") << 6;
}

void TabStripContract::imageIndexEdges() {
    QFETCH(int, image);
    HostedStrip s;
    s.attachImageList();
    s.addTesterTabs();
    rt::Variant caption = text("Edge");
    rt::Variant key = text("EDGE");
    const QString error = errorOf([&] {
        s.strip().call(Id::AddTab, {rt::Variant::byRef(caption), i4(image), rt::Variant::i2(-1),
                                    rt::Variant::byRef(key)});
    });
    const QString keys = s.keys();
    QVERIFY2(error.isEmpty() ? keys.endsWith(QLatin1String(" EDGE"))
                             : !keys.contains(QLatin1String("EDGE")),
             qPrintable(keys + QStringLiteral(" / ") + error));
    // Painting a tab whose index has no picture must not fail either.
    QVERIFY(!s.widget()->grab().isNull());
}

} // namespace conformance
