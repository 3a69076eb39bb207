/*
 * Gives the strip tests a ready component: storedSettings() supplies valid settings, Strip creates
 * the component from them inside its own host window, and Sink notes the events it raises. Tests
 * add tabs, act on the bar and then compare the sink's lines and the selected tab.
 */
#pragma once

#include "tab_bar_strip_component.h"

#include "hosting/font_object.h"
#include "hosting/runtime_error.h"
#include "hosting/tab_strip_contract.h"

#include <QTabBar>
#include <QtTest>

namespace testing {

// The tester's stored settings for the strip, hot tracking as asked.
inline hosting::StoredSettings storedSettings(bool hotTrack = true) {
    hosting::FontDescription font;
    font.name = QStringLiteral("Tahoma");
    return {
        {QStringLiteral("_extentx"), hosting::Variant::i4(10821)},
        {QStringLiteral("_extenty"), hosting::Variant::i4(5847)},
        {QStringLiteral("font"),
         hosting::Variant::object(std::make_shared<hosting::FontObject>(font))},
        {QStringLiteral("hottrack"), hosting::Variant::boolean(hotTrack)},
    };
}

// Records "BeforeClick 2", "TabClick 2", "TabRightClick"; may cancel or throw.
class Sink final : public hosting::EventSink {
public:
    // args[0] is written after the event's name if there is one. For BeforeClick args[1] is the
    // cancel flag, and the const_cast lets the answer reach the variant the caller passed.
    void raiseEvent(hosting::DispId event, std::span<const hosting::Variant> args) override {
        namespace Event = hosting::TabStripEvent;
        QString line = event == Event::BeforeClick ? QStringLiteral("BeforeClick")
                       : event == Event::TabClick  ? QStringLiteral("TabClick")
                                                   : QStringLiteral("TabRightClick");
        if (!args.empty())
            line += QLatin1Char(' ') + args[0].toText();
        // Noted before cancelling or throwing, so a handler that fails still leaves its line.
        lines << line;
        if (event == Event::BeforeClick && cancel)
            const_cast<hosting::Variant&>(args[1]).assign(hosting::Variant::boolean(true));
        if (event == Event::BeforeClick && fail)
            throw hosting::RuntimeError(QStringLiteral("the handler failed"));
    }
    QStringList lines;
    bool cancel = false;
    bool fail = false;
};

// The strip in a shown host window at 8, 8, created from the stored settings.
struct Strip {
    explicit Strip(const hosting::StoredSettings& settings = storedSettings()) {
        host.resize(440, 320);
        component = qtabbarstrip::TabBarStripComponent::create(settings, {&host, &sink});
        // The tests on the client area subtract this offset of 8 again.
        component->widget()->move(8, 8);
        host.show();
        (void)QTest::qWaitForWindowExposed(&host);
    }
    void addTab(const QString& caption, int image, const QString& key) {
        component->call(hosting::TabStripMember::AddTab,
                        {hosting::Variant::text(caption), hosting::Variant::i4(image),
                         hosting::Variant::i2(-1), hosting::Variant::text(key)});
    }
    // "Tab 1" ... "Tab n", keyed "K1" ... "Kn".
    void addTabs(int count) {
        for (int i = 1; i <= count; ++i)
            addTab(QStringLiteral("Tab ") + QString::number(i), 0,
                   QStringLiteral("K") + QString::number(i));
    }
    // Searches anew on each call and expects the strip's widget to contain a QTabBar; a null
    // result would be dereferenced.
    QTabBar& bar() const { return *component->widget()->findChild<QTabBar*>(); }
    int selected() const { return component->get(hosting::TabStripMember::SelectedTab).toInt32(); }

    // Members are destroyed in reverse order, so the component lets go while its host and sink
    // still exist.
    QWidget host;
    Sink sink;
    std::shared_ptr<hosting::Component> component;
};

} // namespace testing
