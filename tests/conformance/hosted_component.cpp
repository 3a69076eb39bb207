/*
 * Hosts a component in a real window as the tester does, and gives the cases ways to drive it and
 * look at it. The base class creates the component through the registry, wraps it for the journal,
 * watches its widget for exceptions and turns focus moves into container events. HostedStrip adds
 * tabs, styles, mouse, keys and pictures on top. A scan finds out where the tabs are purely from
 * the events that clicks raise, so it works on any strip without knowing how it draws. The
 * settings in underTest must be filled in before anything is hosted.
 */
#include "hosted_component.h"

#include "call_journal.h"
#include "journaled_component.h"

#include "components/image_list.h"
#include "components/tab_strip.h"
#include "hosting/font_object.h"
#include "runtime/component_event_guard.h"
#include "runtime/component_registry.h"
#include "runtime/quoted.h"
#include "window/frm_tab_test_description.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QtTest>

#include <cmath>
#include <stdexcept>

namespace conformance {

namespace Id = components::TabStripId;

namespace {

// The finest step of a scan, and about how many clicks one pass may take: a scan of a
// strip of any size ends in a bounded time.
constexpr int FinestStep = 2;
constexpr double ClicksPerPass = 16000;

// The step counts in both directions, hence the square root. For 800 x 600 pixels, 480000 / 16000
// = 30 pixels per click, whose root 5.5 rounds up to a step of 6; 400 x 40 gives 1, which is
// raised to the finest step, 2.
int stepFor(QSize area) {
    const double perClick = double(area.width()) * area.height() / ClicksPerPass;
    return std::max(FinestStep, int(std::ceil(std::sqrt(perClick))));
}

// Only the start of the line is compared, so whatever follows the event's name does not matter.
bool isClickLine(const QString& line, const char* name) {
    return line.startsWith(QLatin1String(name));
}

} // namespace

// One record for the whole process. Its registry is a bare pointer to an object that main owns, so
// it holds only while main runs.
UnderTest& underTest() {
    static UnderTest current;
    return current;
}

HostedComponent::HostedComponent(const QString& progId, const hosting::StoredSettings& settings) {
    host.setObjectName(QStringLiteral("host"));
    host.resize(440, 320);
    hosting::ComponentSite site;
    site.parent = &host;
    site.events = &events;
    // The tester's window font, which a component's widget inherits as it does there.
    host.setFont(hosting::toQFont(window::frmTabTestDescription().font));
    // The role given for the run describes only the ProgID under test; a component hosted under
    // any other ProgID is journaled as a strip.
    const bool imageList = underTest().imageList && progId == underTest().progId;
    journal::Step creation(QStringLiteral("create ") + progId);
    component_ = journaled(underTest().registry->create(progId, settings, site),
                           imageList ? QStringLiteral("list") : QStringLiteral("strip"),
                           imageList ? Members(hosting::ImageListMembers)
                                     : Members(hosting::TabStripMembers));
    // Reached only when create has returned; a creation that throws leaves its step without this.
    creation.done(QString());
    widget_ = component_->widget();
    hadWidget_ = widget_ != nullptr;
    // What the widget throws while handling an event fails the case that hosts it.
    watchedWidget_ = widget_;
    if (watchedWidget_)
        rt::ComponentEventGuard::watch(watchedWidget_,
                                       QStringLiteral("The component ") + rt::quoted(progId),
                                       [this](const QString& fault) { widgetFaults_ << fault; });
    events.attach(component_.get());
    // Connected before the window is shown, so that focus taken while it opens is noticed too.
    if (widget())
        focusWatch_ = QObject::connect(qApp, &QApplication::focusChanged, &host,
                                       [this](QWidget*, QWidget* now) { focusMoved(now); });
    host.show();
    if (!QTest::qWaitForWindowExposed(&host))
        qWarning("The host window was not exposed");
}

// A component that never had a widget gives null here. One whose widget has gone or been exchanged
// since creation throws instead, so that a case fails with the reason rather than working on the
// wrong widget.
QWidget* HostedComponent::widget() const {
    if (hadWidget_ && !widget_)
        throw std::runtime_error("the component deleted its own widget while it was hosted");
    if (component_->widget() != widget_.data())
        throw std::runtime_error("the component's widget() gave another widget than at its "
                                 "creation");
    return widget_;
}

HostedComponent::~HostedComponent() {
    // The guard hands a fault over on the event loop's next turn.
    QCoreApplication::sendPostedEvents(qApp, QEvent::MetaCall);
    if (watchedWidget_)
        rt::ComponentEventGuard::unwatch(watchedWidget_);
    // A case that has already failed keeps its own failure; the widget's faults are reported only
    // when they are the first.
    if (!widgetFaults_.isEmpty() && !QTest::currentTestFailed())
        QTest::qFail(qPrintable(widgetFaults_.join(QLatin1Char('\n'))), __FILE__, __LINE__);
    // Cut before the component is released: focusMoved asks widget(), which uses component_ and
    // throws once the widget is gone.
    QObject::disconnect(focusWatch_);
    events.attach(nullptr);
    events.during = nullptr;
    // Released while the host window, the parent given to it at creation, still exists.
    component_.reset();
}

// Focus in a child of the component's widget, such as a scroll button, counts as the component's.
bool HostedComponent::hasFocus() const {
    QWidget* own = widget();
    QWidget* now = QApplication::focusWidget();
    return own && now && (now == own || own->isAncestorOf(now));
}

// As the tester's container does: a move of the focus inside the window that enters or
// leaves the component's widget.
void HostedComponent::focusMoved(QWidget* now) {
    // Focus that goes nowhere or to another window changes nothing, so hadFocus_ keeps its value
    // until focus moves within this window again.
    if (!widget() || !now || now->window() != &host)
        return;
    const bool inside = hasFocus();
    // A move between two children of the component is no event. From the host into the strip
    // raises GotFocus, from there to a child of the strip nothing, and back out to the host
    // LostFocus.
    if (inside == hadFocus_)
        return;
    hadFocus_ = inside;
    events.containerEvent(inside ? QStringLiteral("GotFocus") : QStringLiteral("LostFocus"));
}

hosting::FontDescription runStripFont() {
    return underTest().stripFont.value_or(window::frmTabTestDescription().font);
}

namespace {

// The tester's settings, with the font replaced in place when the run names one. Settings without
// a "font" entry do not gain one.
hosting::StoredSettings runStripSettings() {
    hosting::StoredSettings settings = window::tabStripStoredSettings();
    if (underTest().stripFont)
        for (hosting::StoredSetting& setting : settings)
            if (setting.key == QLatin1String("font"))
                setting.value = hosting::Variant::object(
                    std::make_shared<hosting::FontObject>(*underTest().stripFont));
    return settings;
}

} // namespace

// Replaces the value of a key that the settings already have; an unknown key is not added and
// leaves them as they are.
hosting::StoredSettings testerStripSettingsWith(const QString& key, const hosting::Variant& value) {
    hosting::StoredSettings settings = runStripSettings();
    for (hosting::StoredSetting& setting : settings)
        if (setting.key == key)
            setting.value = value;
    return settings;
}

HostedStrip::HostedStrip(const hosting::StoredSettings& settings)
    : HostedComponent(underTest().progId, settings) {
    if (!widget())
        throw std::runtime_error("the component under test has no widget: it is no tab strip");
    // Away from the host's origin, so points of the strip and points of the host differ and have
    // to be mapped.
    widget()->move(8, 8);
}

HostedStrip::HostedStrip() : HostedStrip(runStripSettings()) {}

void HostedStrip::addTab(const QString& caption, int image, const QString& key, int itemData) {
    strip().call(Id::AddTab, {hosting::Variant::text(caption), hosting::Variant::i4(image),
                              hosting::Variant::i2(-1), hosting::Variant::text(key),
                              hosting::Variant::i4(itemData)});
}

// The count may be at most 6, the length of both tables. Pictures count from 0 and item data in
// thousands: the third tab is "General" with picture 2, key GENERAL and data 3000.
void HostedStrip::addTesterTabs(int count) {
    const char* captions[] = {"Editor",  "Editor Format", "General",
                              "Docking", "Environment",   "Advanced"};
    const char* keys[] = {"EDITOR", "FORMAT", "GENERAL", "DOCKING", "ENVIRONMENT", "ADVANCED"};
    for (int i = 0; i < count; ++i)
        addTab(QString::fromLatin1(captions[i]), i, QString::fromLatin1(keys[i]), (i + 1) * 1000);
}

void HostedStrip::addLetterTabs() {
    addTab(QStringLiteral("a"), 0, QStringLiteral("A"), 10);
    addTab(QStringLiteral("b"), 1, QStringLiteral("B"), 20);
    addTab(QStringLiteral("c"), 2, QStringLiteral("C"), 30);
}

// The list always comes from the image list ProgID, whichever strip is under test. Its site has
// the host as parent and no event sink.
void HostedStrip::attachImageList() {
    imageList_ = underTest().registry->create(QString::fromLatin1(components::ImageListProgId),
                                              window::imageListStoredSettings(), {&host, nullptr});
    strip().put(Id::ImageList, hosting::Variant::object(imageList_));
}

// Pictures repeat after six tabs: tab 7 is "Tab 7" with picture 1, key K7 and item data 70, while
// tab 6 has picture 0.
void HostedStrip::addTabs(int count) {
    for (int i = 1; i <= count; ++i)
        addTab(QStringLiteral("Tab ") + QString::number(i), i % 6,
               QStringLiteral("K") + QString::number(i), i * 10);
}

// Tabs count from 1. The keys come in tab order with a blank between them, "A B C" after
// addLetterTabs, and an empty string when there are no tabs.
QString HostedStrip::keys() const {
    QStringList keys;
    const int count = strip().get(Id::TabCount).toInt32();
    for (int i = 1; i <= count; ++i)
        keys << strip().get(Id::TabKey, {hosting::Variant::i4(i)}).toText();
    return keys.join(QLatin1Char(' '));
}

int HostedStrip::selected() const {
    return strip().get(Id::SelectedTab).toInt32();
}

void HostedStrip::applyStyle(bool multiLine, bool buttons, bool flatButtons, bool flatSeparators,
                             bool hotTrack, int align) {
    strip().put(Id::MultiLine, hosting::Variant::boolean(multiLine));
    strip().put(Id::Buttons, hosting::Variant::boolean(buttons));
    strip().put(Id::FlatButtons, hosting::Variant::boolean(flatButtons));
    strip().put(Id::FlatSeparators, hosting::Variant::boolean(flatSeparators));
    strip().put(Id::HotTrack, hosting::Variant::boolean(hotTrack));
    strip().put(Id::Align, hosting::Variant::i4(align));
    // Last, so that the rebuild sees all six properties.
    strip().call(Id::Rebuild);
}

void HostedStrip::move(const QRect& place) {
    widget()->setGeometry(place);
}

// The strip's four numbers as it reports them, not converted: at 15 twips to the pixel, a width of
// 1500 stands for 100 pixels in placeInHost.
QRect HostedStrip::clientTwips() const {
    return QRect(strip().get(Id::ClientLeft).toInt32(), strip().get(Id::ClientTop).toInt32(),
                 strip().get(Id::ClientWidth).toInt32(), strip().get(Id::ClientHeight).toInt32());
}

QRect HostedStrip::placeInHost() const {
    return QRect(widget()->mapTo(&host, QPoint(0, 0)), widget()->size());
}

// A right click tells whether a tab is under a point without choosing or scrolling
// anything, so the left button, which the scroll arrows drawn in the strip answer, goes
// down only where a right click found a tab; BeforeClick, cancelled, names it. A strip
// that raises no TabRightClick is scanned with the left button alone. The scan is
// coarse over the whole strip and fine where the tabs are, each pass in a bounded
// number of clicks.
TabMap HostedStrip::scan() {
    const QSize size = widget()->size();
    const bool cancelling = events.cancelBeforeClick;
    // The case's own hook is set aside, or the scan's many clicks would run it; it is put back at
    // the end together with the cancel flag.
    auto during = std::move(events.during);
    events.during = nullptr;
    events.cancelBeforeClick = true;
    const auto grid = [&](const QRect& area, int step) {
        std::vector<QPoint> points;
        // Points sit in the middle of their cells: a step of 6 gives 3, 9, 15 and so on. The edges
        // of a QRect are inclusive, hence the <=.
        for (int y = area.top() + step / 2; y <= area.bottom(); y += step)
            for (int x = area.left() + step / 2; x <= area.right(); x += step) {
                const QWidget* target = widget()->childAt(QPoint(x, y));
                // Scroll buttons that are widgets of their own would move the tabs under
                // the scan; they are no tabs either way.
                if (!target || !target->inherits("QAbstractButton"))
                    points.emplace_back(x, y);
            }
        return points;
    };
    const auto rightHits = [&](const std::vector<QPoint>& points) {
        std::vector<QPoint> hits;
        for (const QPoint& point : points) {
            const std::size_t before = events.events.size();
            click(point, Qt::RightButton);
            for (std::size_t i = before; i < events.events.size(); ++i)
                if (isClickLine(events.events[i].line, "TabRightClick")) {
                    hits.push_back(point);
                    break;
                }
            // Drops what the scan's own click raised, so that the case finds its event list as it
            // was before.
            events.events.resize(before);
        }
        return hits;
    };
    const QRect whole(QPoint(0, 0), size);
    int step = stepFor(size);
    std::vector<QPoint> candidates = grid(whole, step);
    std::vector<QPoint> tabPoints = rightHits(candidates);
    if (!tabPoints.empty() && step > FinestStep) {
        QRect near;
        // Each hit stands for a square reaching one step to every side, because a tab's edge may
        // lie anywhere between a hit and the neighbouring miss. The squares are united and then
        // cut to the strip.
        for (const QPoint& point : tabPoints)
            near |= QRect(point - QPoint(step, step), QSize(2 * step, 2 * step));
        near &= whole;
        // The smaller area allows a finer step: tabs in a band of 800 x 40 give 32000 / 16000 = 2,
        // whose root rounds up to 2, where the whole 800 x 600 needed 6.
        step = stepFor(near.size());
        candidates = grid(near, step);
        tabPoints = rightHits(candidates);
    }
    const bool rightClicksFound = !tabPoints.empty();
    TabMap map(size, step);
    // Without any right-click hit, every point of the last grid gets the left button.
    for (const QPoint& point : rightClicksFound ? tabPoints : candidates) {
        const std::size_t before = events.events.size();
        click(point);
        QStringList raised;
        bool named = false;
        for (std::size_t i = before; i < events.events.size(); ++i) {
            const RaisedEvent& event = events.events[i];
            // The first BeforeClick of a click names the tab; later ones from the same click are
            // ignored.
            if (isClickLine(event.line, "BeforeClick") && !named) {
                map.record(point, event.lTab);
                named = true;
            }
            // Focus lines come from the container's watch, not from the strip's answer to the
            // click.
            if (!isClickLine(event.line, "GotFocus") && !isClickLine(event.line, "LostFocus"))
                raised << event.line;
        }
        if (!named && !raised.isEmpty())
            map.noteUnnamedClick(point, raised);
        events.events.resize(before);
    }
    map.setRightClicksFound(rightClicksFound);
    events.cancelBeforeClick = cancelling;
    events.during = std::move(during);
    return map;
}

// Doubles the strip's width until the tab has a point: 200 pixels become 400, 800 and at most
// 1600. It gives up at once when a scan finds no tabs at all. The strip and the host keep the new
// size afterwards.
TabMap HostedStrip::scanShowing(int tab) {
    constexpr int MostWidenings = 3; // up to eight times the width
    TabMap map = scan();
    for (int widened = 0; widened < MostWidenings && !map.pointOf(tab) && !map.tabs().empty();
         ++widened) {
        const QRect place = placeInHost();
        const QRect wider(place.topLeft(), QSize(2 * place.width(), place.height()));
        // QRect's right edge is left + width - 1, so 9 more leaves 8 pixels free: a strip at 8
        // that is 400 wide ends at 407, and the host becomes 416 wide.
        host.resize(std::max(host.width(), wider.right() + 9), host.height());
        move(wider);
        map = scan();
    }
    return map;
}

// The point is in the strip's coordinates. QTest delivers straight to the widget it is given, so
// the child under the point is looked up and the point mapped into it.
void HostedStrip::click(QPoint point, Qt::MouseButton button) {
    QWidget* target = widget()->childAt(point);
    if (!target)
        target = widget();
    journal::Step step(QLatin1String(button == Qt::RightButton ? "right" : "left") +
                       QStringLiteral(" click at %1, %2 on ").arg(point.x()).arg(point.y()) +
                       (target->objectName().isEmpty()
                            ? QString::fromLatin1(target->metaObject()->className())
                            : target->objectName()));
    QTest::mouseClick(target, button, Qt::NoModifier, target->mapFrom(widget(), point));
}

void HostedStrip::moveMouseAway() {
    QTest::mouseMove(&host, QPoint(host.width() - 2, host.height() - 2));
    QCoreApplication::processEvents();
}

// With no screen to compare against, the point counts as reachable.
bool HostedStrip::mouseReaches(QPoint point) const {
    const QScreen* screen = host.screen();
    return !screen || screen->geometry().contains(widget()->mapToGlobal(point));
}

bool HostedStrip::hoverShows(QPoint over) {
    const QImage without = picture();
    QTest::mouseMove(&host, widget()->mapTo(&host, over));
    QCoreApplication::processEvents();
    // Taken with drawn(), since picture() would first move the mouse away and lose the hover.
    const QImage with = drawn();
    moveMouseAway();
    return with != without;
}

QImage HostedStrip::picture() {
    moveMouseAway();
    return drawn();
}

// Drawn one image pixel to a pixel of the strip whatever the screen's scale, so that the
// checks can hold it against the strip's own coordinates.
QImage HostedStrip::drawn() const {
    QImage image(widget()->size(), QImage::Format_RGB32);
    // A new QImage has undefined pixels; anything the strip leaves unpainted would otherwise make
    // two equal pictures differ.
    image.fill(Qt::black);
    widget()->render(&image);
    return image;
}

// Keys go to the widget that has the focus, which may be a child of the strip, and to the host
// when none has it.
void HostedStrip::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target ? target : &host, key, modifiers);
}

// False when the window has not become active before Qt Test's wait runs out.
bool HostedStrip::activate() {
    host.activateWindow();
    return QTest::qWaitForWindowActive(&host);
}

} // namespace conformance
