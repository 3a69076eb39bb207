#include "hosted_component.h"

#include "components/image_list.h"
#include "components/tab_strip.h"
#include "runtime/component_registry.h"
#include "window/frm_tab_test_description.h"

#include <QAbstractButton>
#include <QtTest>

#include <cmath>
#include <stdexcept>

namespace conformance {

namespace Id = components::TabStripId;

namespace {

constexpr int TwipsPerPixel = 15;

} // namespace

UnderTest& underTest() {
    static UnderTest current;
    return current;
}

HostedComponent::HostedComponent(const QString& progId, const rt::StoredSettings& settings) {
    host.setObjectName(QStringLiteral("host"));
    host.resize(440, 320);
    rt::ComponentSite site;
    site.parent = &host;
    site.events = &events;
    component_ = underTest().registry->create(progId, settings, site);
    events.attach(component_.get());
    host.show();
    if (!QTest::qWaitForWindowExposed(&host))
        qWarning("The host window was not exposed");
}

HostedComponent::~HostedComponent() {
    events.attach(nullptr);
    events.during = nullptr;
    component_.reset();
}

HostedStrip::HostedStrip(const rt::StoredSettings& settings)
    : HostedComponent(underTest().progId, settings) {
    if (!widget())
        throw std::runtime_error("the component under test has no widget: it is no tab strip");
    widget()->move(8, 8);
}

HostedStrip::HostedStrip() : HostedStrip(window::tabStripStoredSettings()) {}

void HostedStrip::addTab(const QString& caption, int image, const QString& key, int itemData) {
    strip().call(Id::AddTab,
                 {rt::Variant::text(caption), rt::Variant::i4(image), rt::Variant::i2(-1),
                  rt::Variant::text(key), rt::Variant::i4(itemData)});
}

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

void HostedStrip::attachImageList() {
    imageList_ = underTest().registry->create(QString::fromLatin1(components::ImageListProgId),
                                              window::imageListStoredSettings(), {&host, nullptr});
    strip().put(Id::ImageList, rt::Variant::object(imageList_));
}

void HostedStrip::addTabs(int count) {
    for (int i = 1; i <= count; ++i)
        addTab(QStringLiteral("Tab ") + QString::number(i), i % 6,
               QStringLiteral("K") + QString::number(i), i * 10);
}

QString HostedStrip::keys() const {
    QStringList keys;
    const int count = strip().get(Id::TabCount).toInt32();
    for (int i = 1; i <= count; ++i)
        keys << strip().get(Id::TabKey, {rt::Variant::i4(i)}).toText();
    return keys.join(QLatin1Char(' '));
}

int HostedStrip::selected() const {
    return strip().get(Id::SelectedTab).toInt32();
}

void HostedStrip::applyStyle(bool multiLine, bool buttons, bool flatButtons, bool flatSeparators,
                             bool hotTrack, int align) {
    strip().put(Id::MultiLine, rt::Variant::boolean(multiLine));
    strip().put(Id::Buttons, rt::Variant::boolean(buttons));
    strip().put(Id::FlatButtons, rt::Variant::boolean(flatButtons));
    strip().put(Id::FlatSeparators, rt::Variant::boolean(flatSeparators));
    strip().put(Id::HotTrack, rt::Variant::boolean(hotTrack));
    strip().put(Id::Align, rt::Variant::i4(align));
    strip().call(Id::Rebuild);
}

void HostedStrip::move(const QRect& place) {
    widget()->setGeometry(place);
}

QRect HostedStrip::clientTwips() const {
    return QRect(strip().get(Id::ClientLeft).toInt32(), strip().get(Id::ClientTop).toInt32(),
                 strip().get(Id::ClientWidth).toInt32(), strip().get(Id::ClientHeight).toInt32());
}

QRect HostedStrip::placeInHost() const {
    return QRect(widget()->mapTo(&host, QPoint(0, 0)), widget()->size());
}

TabMap HostedStrip::scan(int step) {
    TabMap map(widget()->size(), step);
    const bool cancelling = events.cancelBeforeClick;
    auto during = std::move(events.during);
    events.during = nullptr;
    events.cancelBeforeClick = true;
    for (int y = step / 2; y < widget()->height(); y += step) {
        for (int x = step / 2; x < widget()->width(); x += step) {
            const QPoint point(x, y);
            const QWidget* target = widget()->childAt(point);
            // Scroll buttons that are widgets of their own would move the tabs under
            // the scan; they are no tabs either way.
            if (target && target->inherits("QAbstractButton"))
                continue;
            const std::size_t before = events.events.size();
            click(point);
            for (std::size_t i = before; i < events.events.size(); ++i)
                if (events.events[i].line.startsWith(QLatin1String("BeforeClick ")))
                    map.record(point, events.events[i].lTab);
            events.events.resize(before);
        }
    }
    events.cancelBeforeClick = cancelling;
    events.during = std::move(during);
    return map;
}

void HostedStrip::click(QPoint point, Qt::MouseButton button) {
    QWidget* target = widget()->childAt(point);
    if (!target)
        target = widget();
    QTest::mouseClick(target, button, Qt::NoModifier, target->mapFrom(widget(), point));
}

} // namespace conformance
