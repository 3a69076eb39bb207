/*
 * Puts a tab strip component into a window for tests and drives it through its hosting members,
 * put for properties and call for methods. The constructor creates the component from the stored
 * settings, with the window as parent and the sink as receiver of events; the helpers then add
 * tabs, styles and images. The constructor leaves the window unshown, so a test shows it itself or
 * through showTesterTabs.
 */
#include "tab_strip_fixture.h"

#include "controls/imagelist/image_list_component.h"
#include "controls/tabstrip/tab_strip_widget.h"
#include "hosting/font_object.h"
#include "hosting/tab_strip_contract.h"

#include <QPainter>
#include <QTest>

using namespace controls;

// Each call builds a new FontObject, so strips created from separate calls do not share one.
hosting::StoredSettings storedTabStripSettings() {
    hosting::FontDescription font;
    font.name = QStringLiteral("Tahoma");
    font.pointSize = 8.25;
    return {
        {QStringLiteral("_extentx"), hosting::Variant::i4(10821)},
        {QStringLiteral("_extenty"), hosting::Variant::i4(5847)},
        {QStringLiteral("font"),
         hosting::Variant::object(std::make_shared<hosting::FontObject>(font))},
        {QStringLiteral("hottrack"), hosting::Variant::boolean(true)},
    };
}

TabStripFixture::TabStripFixture() {
    window.setObjectName(QStringLiteral("window"));
    window.resize(440, 320);
    hosting::ComponentSite site;
    site.parent = &window;
    site.events = &sink;
    component = TabStripComponent::create(storedTabStripSettings(), site);
    component->widget()->move(8, 8);
}

TabStripFixture::~TabStripFixture() {
    // Released here, while the window and the sink whose addresses it was given still exist,
    // whatever the order of the members.
    component.reset();
}

void TabStripFixture::addTab(const QString& caption, int image, const QString& key, int itemData) {
    component->call(hosting::TabStripMember::AddTab,
                    {hosting::Variant::text(caption), hosting::Variant::i4(image),
                     hosting::Variant::i2(-1), hosting::Variant::text(key),
                     hosting::Variant::i4(itemData)});
}

void TabStripFixture::addTabs(int count) {
    // Tab 5 gets image 5, key K5 and item data 50; tab 6 wraps round to image 0. A count of 0 adds
    // nothing.
    for (int i = 1; i <= count; ++i)
        addTab(QStringLiteral("Tab %1").arg(i), i % 6, QStringLiteral("K%1").arg(i), i * 10);
}

TabStripWidget& TabStripFixture::strip() const {
    // The cast is unchecked: it relies on the constructor having filled component from
    // TabStripComponent::create.
    return *static_cast<TabStripComponent&>(*component).stripWidget();
}

void TabStripFixture::applyStyle(bool multiLine, bool buttons, bool flatButtons,
                                 bool flatSeparators, int align) {
    component->put(hosting::TabStripMember::MultiLine, hosting::Variant::boolean(multiLine));
    component->put(hosting::TabStripMember::Buttons, hosting::Variant::boolean(buttons));
    component->put(hosting::TabStripMember::FlatButtons, hosting::Variant::boolean(flatButtons));
    component->put(hosting::TabStripMember::FlatSeparators,
                   hosting::Variant::boolean(flatSeparators));
    component->put(hosting::TabStripMember::Align, hosting::Variant::i4(align));
    // Called once after all five puts, so the rebuild sees the whole combination of styles.
    component->call(hosting::TabStripMember::Rebuild);
}

void TabStripFixture::attachImages() {
    const QColor colours[] = {Qt::blue,       Qt::darkGreen, Qt::darkCyan,
                              Qt::darkYellow, Qt::magenta,   Qt::gray};
    std::vector<QImage> images;
    for (const QColor& colour : colours) {
        QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels, so it is cleared before the circle is drawn; the
        // corners stay transparent.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setPen(Qt::black);
        painter.setBrush(colour);
        painter.drawEllipse(1, 1, 13, 13);
        images.push_back(image);
    }
    // An image's index is its colour's place in the list above, 0 for blue to 5 for gray.
    component->put(
        hosting::TabStripMember::ImageList,
        hosting::Variant::object(std::make_shared<ImageListComponent>(std::move(images))));
}

void TabStripFixture::addTesterTabs() {
    addTab(QStringLiteral("Editor"), 0, QStringLiteral("EDITOR"), 1000);
    addTab(QStringLiteral("Editor Format"), 1, QStringLiteral("FORMAT"), 2000);
    addTab(QStringLiteral("General"), 2, QStringLiteral("GENERAL"), 3000);
    addTab(QStringLiteral("Docking"), 3, QStringLiteral("DOCKING"), 4000);
    addTab(QStringLiteral("Environment"), 4, QStringLiteral("ENVIRONMENT"), 5000);
    addTab(QStringLiteral("Advanced"), 5, QStringLiteral("ADVANCED"), 6000);
}

bool TabStripFixture::showTesterTabs() {
    attachImages();
    addTesterTabs();
    window.show();
    // False if the window is not exposed before the wait times out, so the caller has to check the
    // result.
    return QTest::qWaitForWindowExposed(&window);
}
