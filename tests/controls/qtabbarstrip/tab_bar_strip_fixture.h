#pragma once

#include "tab_bar_strip_component.h"

#include "hosting/font_object.h"
#include "hosting/runtime_error.h"
#include "hosting/tab_strip_contract.h"

#include <QTabBar>
#include <QtTest>

namespace testing {

// The tester's stored settings for the strip, hot tracking as asked.
inline rt::StoredSettings storedSettings(bool hotTrack = true) {
    rt::FontDescription font;
    font.name = QStringLiteral("Tahoma");
    return {
        {QStringLiteral("_extentx"), rt::Variant::i4(10821)},
        {QStringLiteral("_extenty"), rt::Variant::i4(5847)},
        {QStringLiteral("font"), rt::Variant::object(std::make_shared<rt::FontObject>(font))},
        {QStringLiteral("hottrack"), rt::Variant::boolean(hotTrack)},
    };
}

// Records "BeforeClick 2", "TabClick 2", "TabRightClick"; may cancel or throw.
class Sink final : public rt::EventSink {
public:
    void raiseEvent(rt::DispId event, std::span<const rt::Variant> args) override {
        namespace Event = rt::TabStripEvent;
        QString line = event == Event::BeforeClick ? QStringLiteral("BeforeClick")
                       : event == Event::TabClick  ? QStringLiteral("TabClick")
                                                   : QStringLiteral("TabRightClick");
        if (!args.empty())
            line += QLatin1Char(' ') + args[0].toText();
        lines << line;
        if (event == Event::BeforeClick && cancel)
            const_cast<rt::Variant&>(args[1]).assign(rt::Variant::boolean(true));
        if (event == Event::BeforeClick && fail)
            throw rt::RuntimeError(QStringLiteral("the handler failed"));
    }
    QStringList lines;
    bool cancel = false;
    bool fail = false;
};

// The strip in a shown host window at 8, 8, created from the stored settings.
struct Strip {
    explicit Strip(const rt::StoredSettings& settings = storedSettings()) {
        host.resize(440, 320);
        component = qtabbarstrip::TabBarStripComponent::create(settings, {&host, &sink});
        component->widget()->move(8, 8);
        host.show();
        (void)QTest::qWaitForWindowExposed(&host);
    }
    void addTab(const QString& caption, int image, const QString& key) {
        component->call(rt::TabStripMember::AddTab,
                        {rt::Variant::text(caption), rt::Variant::i4(image), rt::Variant::i2(-1),
                         rt::Variant::text(key)});
    }
    // "Tab 1" ... "Tab n", keyed "K1" ... "Kn".
    void addTabs(int count) {
        for (int i = 1; i <= count; ++i)
            addTab(QStringLiteral("Tab ") + QString::number(i), 0,
                   QStringLiteral("K") + QString::number(i));
    }
    QTabBar& bar() const { return *component->widget()->findChild<QTabBar*>(); }
    int selected() const { return component->get(rt::TabStripMember::SelectedTab).toInt32(); }

    QWidget host;
    Sink sink;
    std::shared_ptr<rt::Component> component;
};

} // namespace testing
