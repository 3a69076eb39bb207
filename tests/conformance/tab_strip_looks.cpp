#include "colour_swatches.h"
#include "contract_values.h"
#include "hosted_component.h"
#include "tab_strip_contract.h"

#include "components/image_list.h"
#include "components/tab_strip.h"
#include "hosting/font_object.h"
#include "tests/support/error_of.h"

#include <QSet>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace conformance {

namespace Id = components::TabStripId;
using testing::errorOf;

namespace {

// How far the client area may stay from an edge of the strip, or from the tabs on
// their edge: room for a page frame or a gap, not for a row of tabs.
constexpr int FrameSlack = 8;

QString colourText(QRgb colour) {
    return QStringLiteral("#%1").arg(colour & 0xffffff, 6, 16, QLatin1Char('0'));
}

// One line of pixels parallel to a side of the client area, `depth` pixels outside it.
QRect lineOutside(const QRect& client, int side, int depth) {
    switch (side) {
    case 0:
        return QRect(client.left(), client.top() - depth, client.width(), 1);
    case 1:
        return QRect(client.left() - depth, client.top(), 1, client.height());
    case 2:
        return QRect(client.left(), client.bottom() + depth, client.width(), 1);
    default:
        return QRect(client.right() + depth, client.top(), 1, client.height());
    }
}

// The client rectangle against the pixels of the strip: the inside of the page it
// draws, exactly. Nothing is drawn inside it. On the sides away from the tabs the page
// runs to the strip's edge, and its frame (which a style may draw asymmetrically, in
// lines of the client's own colour too) is as deep on every side: the client area
// sits as far from the strip's edge on each. On the tabs' side the frame's colour
// comes at that same depth. A strip that draws no page (buttons) has its client area
// reach the strip's edges, and may leave a gap before its tabs. The empty text when
// that holds. `joinsPage` tells where the selected tab stands, which joins the page
// with no frame between.
QString drawnInside(const QImage& image, const QRect& client, int tabSide, bool hasTabs,
                    const std::function<bool(QPoint)>& joinsPage) {
    if (client.isEmpty() || !image.rect().contains(client))
        return {};
    const QRgb inside = image.pixel(client.center());
    for (int y = client.top(); y <= client.bottom(); ++y)
        for (int x = client.left(); x <= client.right(); ++x)
            if (image.pixel(x, y) != inside)
                return QStringLiteral("the strip draws at %1, %2 inside the client area (%3 in "
                                      "an area of %4)")
                    .arg(x)
                    .arg(y)
                    .arg(colourText(image.pixel(x, y)), colourText(inside));
    const char* names[4] = {"top", "left", "bottom", "right"};
    int depths[4] = {client.top(), client.left(), image.height() - 1 - client.bottom(),
                     image.width() - 1 - client.right()};
    QSet<QRgb> frame;
    for (int side = 0; side < 4; ++side) {
        if (side == tabSide)
            continue;
        for (int depth = 1; depth <= depths[side]; ++depth) {
            const QRect line = lineOutside(client, side, depth);
            const QRgb colour = image.pixel(line.center());
            if (colour != inside)
                frame.insert(colour);
        }
    }
    std::optional<int> depth;
    int firstSide = 0;
    for (int side = 0; side < 4; ++side) {
        if (side == tabSide)
            continue;
        if (frame.isEmpty() && depths[side] > 0)
            return QStringLiteral("the client area stops %1 pixels short of the strip's %2 "
                                  "edge, with no page drawn between")
                .arg(depths[side])
                .arg(QLatin1String(names[side]));
        if (!depth) {
            depth = depths[side];
            firstSide = side;
        } else if (depths[side] != *depth)
            return QStringLiteral("the client area lies %1 pixels inside the page's %2 edge and "
                                  "%3 inside its %4 edge")
                .arg(*depth)
                .arg(QLatin1String(names[firstSide]))
                .arg(depths[side])
                .arg(QLatin1String(names[side]));
    }
    if (!hasTabs)
        return {};
    // Along the tabs' side, how far out the first pixel of another colour lies at each
    // place. Tabs, the selected one joining the page, and scroll arrows stand here and
    // there along it, and a tab bar may paint over the frame; at a fifth of the places at
    // least, something is drawn within the frame's depth. Within, not at: a style may
    // shade the frame's inner line on the bottom and right only.
    std::map<int, int> firstDrawn; // depth, places
    int places = 0, framedPlaces = 0;
    const QRect across = lineOutside(client, tabSide, 1);
    const QPoint outward = tabSide == 0   ? QPoint(0, -1)
                           : tabSide == 1 ? QPoint(-1, 0)
                           : tabSide == 2 ? QPoint(0, 1)
                                          : QPoint(1, 0);
    for (int y = across.top(); y <= across.bottom(); ++y)
        for (int x = across.left(); x <= across.right(); ++x) {
            QPoint at(x, y);
            // In a strip narrower than its selected tab, that tab may be all there is
            // along the side.
            if (depth && joinsPage(at + outward * (*depth + 1)))
                continue;
            int d = 1;
            while (image.rect().contains(at) && image.pixel(at) == inside) {
                at += outward;
                ++d;
            }
            ++places;
            if (!image.rect().contains(at))
                continue;
            ++firstDrawn[d];
            if (depth && d <= *depth)
                ++framedPlaces;
        }
    int reached = 0, most = 0;
    for (const auto& [d, count] : firstDrawn)
        if (count > most) {
            reached = d;
            most = count;
        }
    if (frame.isEmpty()) {
        int gap = 0;
        while (gap < depths[tabSide]) {
            const QRect line = lineOutside(client, tabSide, gap + 1);
            bool plain = true;
            for (int y = line.top(); y <= line.bottom() && plain; ++y)
                for (int x = line.left(); x <= line.right() && plain; ++x)
                    plain = image.pixel(x, y) == inside;
            if (!plain)
                break;
            ++gap;
        }
        if (gap > FrameSlack)
            return QStringLiteral("the client area stops %1 pixels short of the tabs on the %2")
                .arg(gap)
                .arg(QLatin1String(names[tabSide]));
        return {};
    }
    if (framedPlaces * 5 < places)
        return QStringLiteral("on the %1, the tabs' side, the frame is within %2 pixels of the "
                              "client area, as on the other sides, at only %3 of %4 places; "
                              "most places meet a colour %5 pixels out")
            .arg(QLatin1String(names[tabSide]))
            .arg(*depth)
            .arg(framedPlaces)
            .arg(places)
            .arg(reached);
    return {};
}

// The client rectangle read from the strip, in the strip's own pixels, against where
// the tabs are as clicks find them and where Qt placed the strip's widget. The empty
// text when they agree; otherwise both sides. `designed` is the size the tester gives
// the strip: a strip that small or larger shows a tab where a click reaches it.
// Smaller, a correct strip may show none whole, or only its scroll arrows, and its
// client area may be empty; it is judged then by what it shows.
QString clientMismatch(HostedStrip& s, const QString& step, QSize designed) {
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
    if (hasTabs && map.side() && *map.side() != align)
        return prefix + QStringLiteral("Align reads %1, the tabs stand on edge %2 (tabs at %3)")
                            .arg(align)
                            .arg(*map.side())
                            .arg(rectText(map.tabBounds()));
    if (client.width() < 0 || client.height() < 0)
        return prefix + QStringLiteral("a negative width or height");
    const bool roomy = place.width() >= designed.width() && place.height() >= designed.height();
    const QRect band = map.tabBounds();
    const bool tabsFillIt =
        !map.tabs().empty() &&
        (isVertical(align) ? band.width() - place.width() : band.height() - place.height()) >=
            -FrameSlack - map.step();
    // The tabs of a small strip, or rows of tabs in a large font, may leave no room at
    // all; an empty area holds nothing, wherever it is said to be.
    if (client.isEmpty() && (!roomy || tabsFillIt))
        return {};
    if (!strip.adjusted(-1, -1, 1, 1).contains(client))
        return prefix + QStringLiteral("lies outside the strip");
    // Within a pixel of its edges, which the scan finds to within its step; a QRect
    // turned inside out would contain points outside.
    const QRect inner = client.adjusted(1, 1, -1, -1);
    if (const auto hit = inner.isEmpty() ? std::nullopt : map.hitInside(inner))
        return prefix + QStringLiteral("a click at %1, %2 inside it reaches a tab")
                            .arg(hit->x())
                            .arg(hit->y());
    if (hasTabs && map.tabs().empty() && roomy)
        return prefix + map.missingTabReason(1);
    // With no tab in view, the strip is judged as an empty one on the tabs' side.
    const bool tabsShown = !map.tabs().empty();
    const QRect tabs = map.tabBounds();
    // From each edge of the strip to the client area; on the tabs' edge, from the tabs.
    int gaps[4] = {client.top(), client.left(), strip.bottom() - client.bottom(),
                   strip.right() - client.right()};
    if (tabsShown) {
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
        if (!tabsShown && edge == align)
            continue; // an empty strip may keep the room of a row
        // The scan finds the tabs to within its step.
        if (gaps[edge] > FrameSlack + map.step() || gaps[edge] < -map.step())
            return prefix +
                   QStringLiteral("%1 pixels between it and the %2 %3 (tabs at %4)")
                       .arg(gaps[edge])
                       .arg(QLatin1String(edge == align && tabsShown ? "tabs on the" : "strip's"))
                       .arg(QLatin1String(edges[edge]))
                       .arg(rectText(tabs));
    }
    const QImage picture = s.picture();
    if (qEnvironmentVariableIsSet("CONFORMANCE_DUMP"))
        picture.save(qEnvironmentVariable("CONFORMANCE_DUMP"));
    const int selected = s.selected();
    const QString drawn = drawnInside(picture, client, align, tabsShown,
                                      [&](QPoint at) { return map.tabAt(at) == selected; });
    return drawn.isEmpty() ? QString() : prefix + drawn;
}

} // namespace

// The client rectangle after each change, against the tabs that clicks find and the
// place Qt gave the strip's widget.
void TabStripContract::clientRect_data() {
    QTest::addColumn<int>("align");
    QTest::addColumn<int>("tabs");
    QTest::addColumn<QRect>("place"); // the container's Move, in host pixels
    QTest::addColumn<bool>("hidden"); // moved and read while the host is hidden
    QTest::addColumn<bool>("multiLine");
    QTest::addColumn<bool>("buttons");
    // clang-format off
    QTest::newRow("top, three tabs")                 << 0 << 3   << QRect(20, 30, 300, 200) << false << false << false;
    QTest::newRow("left, three tabs")                << 1 << 3   << QRect(20, 30, 300, 200) << false << false << false;
    QTest::newRow("bottom, three tabs")              << 2 << 3   << QRect(0, 0, 440, 320)   << false << false << false;
    QTest::newRow("right, three tabs")               << 3 << 3   << QRect(8, 8, 409, 221)   << false << false << false;
    QTest::newRow("top, the tester's six")           << 0 << 6   << QRect(8, 8, 424, 304)   << false << false << false;
    QTest::newRow("top, no tabs")                    << 0 << 0   << QRect(8, 8, 409, 221)   << false << false << false;
    QTest::newRow("left, no tabs")                   << 1 << 0   << QRect(8, 8, 409, 221)   << false << false << false;
    QTest::newRow("top, moved while hidden")         << 0 << 3   << QRect(30, 20, 250, 150) << true  << false << false;
    QTest::newRow("right, moved while hidden")       << 3 << 3   << QRect(30, 20, 250, 150) << true  << false << false;
    QTest::newRow("top, smaller than its tabs")      << 0 << 6   << QRect(8, 8, 150, 100)   << false << false << false;
    QTest::newRow("top, a row that scrolls")         << 0 << 30  << QRect(8, 8, 409, 221)   << false << false << false;
    QTest::newRow("top, one tab")                    << 0 << 1   << QRect(8, 8, 409, 221)   << false << false << false;
    QTest::newRow("left, one tab")                   << 1 << 1   << QRect(8, 8, 409, 221)   << false << false << false;
    QTest::newRow("top, narrower than its frame")    << 0 << 3   << QRect(8, 8, 3, 60)      << false << false << false;
    QTest::newRow("top, room for part of a tab")     << 0 << 3   << QRect(8, 8, 60, 30)     << false << false << false;
    QTest::newRow("top, lower than its tabs")        << 0 << 3   << QRect(8, 8, 409, 12)    << false << false << false;
    QTest::newRow("left, narrower than its tabs")    << 1 << 3   << QRect(8, 8, 30, 221)    << false << false << false;
    QTest::newRow("right, a row that scrolls")       << 3 << 30  << QRect(8, 8, 409, 221)   << false << false << false;
    QTest::newRow("bottom, a hundred tabs")          << 2 << 100 << QRect(8, 8, 409, 221)   << false << false << false;
    QTest::newRow("top, multi-line, one tab a row")  << 0 << 6   << QRect(8, 8, 40, 221)    << false << true  << false;
    QTest::newRow("top, buttons, narrower than one") << 0 << 6   << QRect(8, 8, 20, 221)    << false << false << true;
    QTest::newRow("top, multi-line, one row")        << 0 << 3   << QRect(8, 8, 409, 221)   << false << true  << false;
    QTest::newRow("top, multi-line, two rows")       << 0 << 10  << QRect(8, 8, 409, 221)   << false << true  << false;
    QTest::newRow("top, multi-line, four rows")      << 0 << 24  << QRect(8, 8, 409, 221)   << false << true  << false;
    QTest::newRow("left, multi-line, rows")          << 1 << 12  << QRect(8, 8, 409, 221)   << false << true  << false;
    QTest::newRow("bottom, multi-line, rows")        << 2 << 16  << QRect(8, 8, 409, 221)   << false << true  << false;
    QTest::newRow("top, buttons")                    << 0 << 6   << QRect(8, 8, 409, 221)   << false << false << true;
    QTest::newRow("top, buttons, three rows")        << 0 << 18  << QRect(8, 8, 409, 221)   << false << true  << true;
    QTest::newRow("right, buttons, rows")            << 3 << 14  << QRect(8, 8, 409, 221)   << false << true  << true;
    // clang-format on
}

void TabStripContract::clientRect() {
    QFETCH(int, align);
    QFETCH(int, tabs);
    QFETCH(QRect, place);
    QFETCH(bool, hidden);
    QFETCH(bool, multiLine);
    QFETCH(bool, buttons);
    HostedStrip s;
    s.addTabs(tabs);
    const QSize designed = s.placeInHost().size();
    const auto mismatchAt = [&](const char* step) {
        return clientMismatch(s, QLatin1String(step), designed);
    };
    QString mismatch = mismatchAt("created");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    s.applyStyle(multiLine, buttons, false, false, true, align);
    mismatch = mismatchAt("after Rebuild");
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
    mismatch = mismatchAt("after Move");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    const hosting::Variant first = tabs > 0 ? text("1") : hosting::Variant::i2(-1);
    s.strip().call(Id::AddTab, {text("A longer caption"), i4(2), first, text("LONG")});
    mismatch = mismatchAt("after AddTab");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    s.strip().call(Id::RemoveTab, {text("LONG")});
    mismatch = mismatchAt("after RemoveTab");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    s.strip().call(Id::ClearTabs);
    mismatch = mismatchAt("after ClearTabs");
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
        hosting::DispId id;
        bool written;
        const char* name;
    } flags[] = {{Id::MultiLine, multiLine, "MultiLine"},
                 {Id::Buttons, buttons, "Buttons"},
                 {Id::FlatButtons, flatButtons, "FlatButtons"},
                 {Id::FlatSeparators, flatSeparators, "FlatSeparators"},
                 {Id::HotTrack, hotTrack, "HotTrack"}};
    for (const auto& flag : flags)
        s.strip().put(flag.id, hosting::Variant::boolean(flag.written));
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
    QCOMPARE(s.strip().get(Id::TabText, {i4(7)}).toText(), QStringLiteral("Tab 7"));
    QCOMPARE(s.strip().get(Id::TabItemData, {i4(7)}).toInt32(), 70);

    // What reads back is what shows. Rows that fill the strip across, in a large font,
    // leave no page to tell their edge by.
    const TabMap map = s.scan();
    QVERIFY2(map.tabs().size() >= 2, qPrintable(map.missingTabReason(map.tabs().empty() ? 1 : 2)));
    QVERIFY2(!map.side() || *map.side() == shownAlign,
             qPrintable(QStringLiteral("Align reads ") + QString::number(shownAlign) +
                        QStringLiteral(", the tabs stand on edge ") +
                        QString::number(map.side().value_or(-1)) + QStringLiteral(" (tabs at ") +
                        rectText(map.tabBounds()) + QLatin1Char(')')));
    const bool multiLineNow = s.strip().get(Id::MultiLine).toBool();
    const int rows = map.rowsAcross(isVertical(shownAlign));
    QVERIFY2(multiLineNow == (rows > 1),
             qPrintable(QStringLiteral("MultiLine reads ") +
                        QLatin1String(multiLineNow ? "on" : "off") +
                        QStringLiteral(", the tabs stand in ") + QString::number(rows) +
                        QStringLiteral(" rows")));
    const bool hotTrackNow = s.strip().get(Id::HotTrack).toBool();
    // The tab most in view: of one cut off at the strip's edge, the sliver that shows
    // may hold nothing that hovering changes.
    std::optional<QPoint> other;
    int otherArea = 0;
    bool offScreen = false;
    for (int tab : map.tabs()) {
        if (tab == s.selected() || map.areaOf(tab) <= otherArea)
            continue;
        const std::optional<QPoint> point = map.pointOf(tab);
        if (point && !s.mouseReaches(*point)) {
            offScreen = true;
        } else {
            other = point;
            otherArea = map.areaOf(tab);
        }
    }
    if (!other && offScreen)
        QSKIP("every tab that is not selected lies off the screen, where no mouse hovers it");
    QVERIFY2(other, "no click reaches a tab that is not selected");
    QVERIFY2(s.hoverShows(*other) == hotTrackNow,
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
    QVERIFY2(pictured.picture() != plain.picture(), "the tabs show no pictures");
    for (HostedStrip* s : {&pictured, &plain})
        s->applyStyle(false, false, false, false, true, 2);
    QVERIFY2(pictured.picture() != plain.picture(), "Rebuild lost the pictures");
    QCOMPARE(pictured.keys(), QStringLiteral("EDITOR FORMAT GENERAL DOCKING ENVIRONMENT ADVANCED"));
    for (int i = 1; i <= 6; ++i)
        QCOMPARE(pictured.strip().get(Id::TabIcon, {i4(i)}).toInt32(), i - 1);
}

namespace {

// Which of the suite's own pictures a strip shows, as "0 3": a picture drawn small, or
// partly covered, still leaves a patch of its colour.
QString swatchesShown(const QImage& drawn) {
    constexpr int Patch = 16;
    std::map<QRgb, int> pixels;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            ++pixels[drawn.pixel(x, y) | 0xff000000];
    QStringList shown;
    for (int index = 0; index < ColourSwatches::Count; ++index)
        if (pixels[ColourSwatches::colour(index)] >= Patch)
            shown << QString::number(index);
    return shown.isEmpty() ? QStringLiteral("none") : shown.join(QLatin1Char(' '));
}

QString inOrder(std::vector<int> images) {
    std::sort(images.begin(), images.end());
    QStringList names;
    for (int image : images)
        names << QString::number(image);
    return names.join(QLatin1Char(' '));
}

} // namespace

// Each tab shows the picture at its own image index, counted from 0: the tabs show the
// colours of the suite's own pictures at their indexes, and no other picture's; so
// does a tab added after Rebuild, which keeps the list.
void TabStripContract::picturesFollowImageIndex_data() {
    QTest::addColumn<int>("first"); // the second tab's is three further on, the third's one
    QTest::newRow("images 0, 3, 1") << 0;
    QTest::newRow("images 2, 5, 3") << 2;
    QTest::newRow("images 5, 2, 0") << 5;
}

void TabStripContract::picturesFollowImageIndex() {
    QFETCH(int, first);
    const int second = (first + 3) % ColourSwatches::Count;
    const int third = (first + 1) % ColourSwatches::Count;
    const auto swatches = std::make_shared<ColourSwatches>();
    HostedStrip s;
    s.strip().put(Id::ImageList, hosting::Variant::object(swatches));
    s.addTab(QStringLiteral("Editor"), first, QStringLiteral("EDITOR"), 0);
    s.addTab(QStringLiteral("General"), second, QStringLiteral("GENERAL"), 0);
    QString shown = swatchesShown(s.picture());
    QVERIFY2(shown == inOrder({first, second}),
             qPrintable(QStringLiteral("tabs with the images %1 and %2 show the pictures %3")
                            .arg(first)
                            .arg(second)
                            .arg(shown)));
    s.applyStyle(false, false, false, false, true, 0);
    s.addTab(QStringLiteral("Docking"), third, QStringLiteral("DOCKING"), 0);
    shown = swatchesShown(s.picture());
    QVERIFY2(shown == inOrder({first, second, third}),
             qPrintable(QStringLiteral("after Rebuild and a tab with image %1 added, tabs with "
                                       "the images %2, %3 and %1 show the pictures %4")
                            .arg(third)
                            .arg(first)
                            .arg(second)
                            .arg(shown)));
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
    hosting::Variant caption = text("Edge");
    hosting::Variant key = text("EDGE");
    const QString error = errorOf([&] {
        s.strip().call(Id::AddTab, {hosting::Variant::byRef(caption), i4(image),
                                    hosting::Variant::i2(-1), hosting::Variant::byRef(key)});
    });
    const QString keys = s.keys();
    QVERIFY2(error.isEmpty() ? keys.endsWith(QLatin1String(" EDGE"))
                             : !keys.contains(QLatin1String("EDGE")),
             qPrintable(keys + QStringLiteral(" / ") + error));
    // Painting a tab whose index has no picture must not fail either.
    QVERIFY(!s.widget()->grab().isNull());
}

// A strip created with the stored "hottrack" on tracks the mouse at once, before any
// Rebuild; with it off, a hovered tab looks as any other.
void TabStripContract::hotTrackAppliedAtCreation_data() {
    QTest::addColumn<bool>("hotTrack");
    QTest::newRow("stored on") << true;
    QTest::newRow("stored off") << false;
}

void TabStripContract::hotTrackAppliedAtCreation() {
    QFETCH(bool, hotTrack);
    HostedStrip s(
        testerStripSettingsWith(QStringLiteral("hottrack"), hosting::Variant::boolean(hotTrack)));
    s.addTesterTabs(3);
    const TabMap map = s.scanShowing(2);
    const auto second = map.pointOf(2);
    QVERIFY2(second, qPrintable(map.missingTabReason(2)));
    const bool shows = s.hoverShows(*second);
    QVERIFY2(shows == hotTrack,
             qPrintable(QStringLiteral("stored \"hottrack\" %1, yet a hovered tab looks %2")
                            .arg(QLatin1String(hotTrack ? "on" : "off"),
                                 QLatin1String(shows ? "different" : "the same"))));
}

// Each style that reads back on after Rebuild shows: the strip looks other than the
// same strip with that style off. The style stands on one that gives it a meaning.
void TabStripContract::styleLooksApplied_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("buttons"); // under the style
    QTest::addColumn<bool>("flatButtons");
    QTest::addColumn<int>("tabs");
    // clang-format off
    QTest::newRow("Buttons")                       << int(Id::Buttons)        << false << false << 6;
    QTest::newRow("Flat Buttons")                  << int(Id::FlatButtons)    << true  << false << 6;
    QTest::newRow("Flat Separators, flat buttons") << int(Id::FlatSeparators) << true  << true  << 6;
    QTest::newRow("Multi Line")                    << int(Id::MultiLine)      << false << false << 20;
    QTest::newRow("Multi Line, buttons")           << int(Id::MultiLine)      << true  << false << 20;
    // clang-format on
}

void TabStripContract::styleLooksApplied() {
    QFETCH(int, style);
    QFETCH(bool, buttons);
    QFETCH(bool, flatButtons);
    QFETCH(int, tabs);
    HostedStrip on, off;
    for (HostedStrip* s : {&on, &off}) {
        s->addTabs(tabs);
        s->applyStyle(false, buttons, flatButtons, false, false, 0);
    }
    on.strip().put(style, hosting::Variant::boolean(true));
    on.strip().call(Id::Rebuild);
    off.strip().put(style, hosting::Variant::boolean(false));
    off.strip().call(Id::Rebuild);
    if (!on.strip().get(style).toBool())
        QSKIP("the strip declines the style: it reads back off");
    QVERIFY2(
        (style == Id::Buttons || on.strip().get(Id::Buttons).toBool() == buttons) &&
            (style == Id::FlatButtons || on.strip().get(Id::FlatButtons).toBool() == flatButtons),
        "the style under it reads back otherwise");
    QVERIFY2(on.picture() != off.picture(),
             qPrintable(QStringLiteral("%1 reads back on after Rebuild, yet the strip looks the "
                                       "same as with it off")
                            .arg(QLatin1String(QTest::currentDataTag()))));
}

// The stored font is the captions' font: two tabs that differ by nine capital Ms differ
// in length by what nine Ms measure in that font, however large, whatever font the
// strip's container has. The run's font, twice as large and bold.
void TabStripContract::storedFontApplied() {
    hosting::FontDescription large = runStripFont();
    large.pointSize *= 2;
    large.weight = 700;
    HostedStrip s(testerStripSettingsWith(
        QStringLiteral("font"),
        hosting::Variant::object(std::make_shared<hosting::FontObject>(large))));
    const QString longer(10, QLatin1Char('M'));
    s.addTab(longer, -1, QStringLiteral("LONG"), 0);
    s.addTab(QStringLiteral("M"), -1, QStringLiteral("SHORT"), 0);
    const QFontMetrics metrics(hosting::toQFont(large));
    // Wide enough for both tabs whole, with room for their padding and any scroll
    // arrows, however large the font.
    const int room = metrics.horizontalAdvance(longer + QLatin1Char('M')) + 8 * metrics.height();
    const QRect place = s.placeInHost();
    if (place.width() < room) {
        s.host.resize(std::max(s.host.width(), place.x() + room + 8), s.host.height());
        s.move(QRect(place.topLeft(), QSize(room, place.height())));
    }
    const TabMap map = s.scan();
    QVERIFY2(map.pointOf(1) && map.pointOf(2),
             qPrintable(map.missingTabReason(map.pointOf(1) ? 2 : 1)));
    const int expected =
        metrics.horizontalAdvance(longer) - metrics.horizontalAdvance(QStringLiteral("M"));
    const int measured = map.lengthAlong(1, false) - map.lengthAlong(2, false);
    const QFontMetrics host(s.host.font());
    // The scan finds each end of a tab to within its step; a caption may be laid out to
    // whole pixels.
    const int slack = std::max(2 * map.step() + 4, expected / 10);
    QVERIFY2(std::abs(measured - expected) <= slack,
             qPrintable(QStringLiteral("the tabs differ in length by %1 pixels; nine Ms measure "
                                       "%2 in the stored font (%3 pt bold), %4 in the container's")
                            .arg(measured)
                            .arg(expected)
                            .arg(large.pointSize)
                            .arg(host.horizontalAdvance(longer) -
                                 host.horizontalAdvance(QStringLiteral("M")))));
}

} // namespace conformance
