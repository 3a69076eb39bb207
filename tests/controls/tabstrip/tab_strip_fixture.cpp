#include "tab_strip_fixture.h"

#include "controls/tabstrip/tab_strip_dispids.h"
#include "controls/tabstrip/tab_strip_widget.h"
#include "runtime/font_object.h"

using namespace controls;

rt::StoredSettings storedTabStripSettings() {
    rt::FontDescription font;
    font.name = QStringLiteral("Tahoma");
    font.pointSize = 8.25;
    return {
        {QStringLiteral("_extentx"), rt::Variant::i4(10821)},
        {QStringLiteral("_extenty"), rt::Variant::i4(5847)},
        {QStringLiteral("font"), rt::Variant::object(std::make_shared<rt::FontObject>(font))},
        {QStringLiteral("hottrack"), rt::Variant::boolean(true)},
    };
}

TabStripFixture::TabStripFixture() {
    window.setObjectName(QStringLiteral("window"));
    window.resize(440, 320);
    rt::ComponentSite site;
    site.parent = &window;
    site.events = &sink;
    component = TabStripComponent::create(storedTabStripSettings(), site);
    component->widget()->move(8, 8);
}

TabStripFixture::~TabStripFixture() {
    component.reset();
}

void TabStripFixture::addTab(const QString& caption, int image, const QString& key, int itemData) {
    component->call(TabStripMember::AddTab,
                    {rt::Variant::text(caption), rt::Variant::i4(image), rt::Variant::i2(-1),
                     rt::Variant::text(key), rt::Variant::i4(itemData)});
}

void TabStripFixture::addTabs(int count) {
    for (int i = 1; i <= count; ++i)
        addTab(QStringLiteral("Tab %1").arg(i), i % 6, QStringLiteral("K%1").arg(i), i * 10);
}

TabStripWidget& TabStripFixture::strip() const {
    return *static_cast<TabStripComponent&>(*component).stripWidget();
}

void TabStripFixture::applyStyle(bool multiLine, bool buttons, bool flatButtons,
                                 bool flatSeparators, int align) {
    component->put(TabStripMember::MultiLine, rt::Variant::boolean(multiLine));
    component->put(TabStripMember::Buttons, rt::Variant::boolean(buttons));
    component->put(TabStripMember::FlatButtons, rt::Variant::boolean(flatButtons));
    component->put(TabStripMember::FlatSeparators, rt::Variant::boolean(flatSeparators));
    component->put(TabStripMember::Align, rt::Variant::i4(align));
    component->call(TabStripMember::Rebuild);
}
