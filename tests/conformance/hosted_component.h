#pragma once

#include "click_recorder.h"
#include "tab_map.h"

#include "hosting/component.h"
#include "hosting/font_object.h"

#include <QMetaObject>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>

namespace rt {
class ComponentRegistry;
}

namespace conformance {

// The ProgID under test and the registry that creates it, set once by main.
struct UnderTest {
    QString progId;
    const rt::ComponentRegistry* registry = nullptr;
    bool imageList = false; // the ProgID is run as an image list, not as a tab strip
    std::optional<hosting::FontDescription> stripFont; // in place of the tester's
};
UnderTest& underTest();

// Faults of the QTabBar strip that are known and being mended: its run expects these
// checks to fail until then, and an unexpected pass fails it, so that the mark goes
// with the mend.
#define QTABBAR_STRIP_KNOWN_FAULT(row, why)                                                        \
    if (::conformance::underTest().progId == QLatin1String("QtTabBar.TabControl"))                 \
    QEXPECT_FAIL(row, "QtTabBar.TabControl, known fault: " why, Abort)

// A component created through the registry by its ProgID, in a shown host window
// that plays its container, as the tester creates and hosts it: in the tester's font,
// raising GotFocus and LostFocus as the focus enters and leaves the component's
// widget. The container's Move is played by placing the component's widget.
class HostedComponent {
public:
    HostedComponent(const QString& progId, const hosting::StoredSettings& settings);
    ~HostedComponent();
    HostedComponent(const HostedComponent&) = delete;
    HostedComponent& operator=(const HostedComponent&) = delete;

    hosting::Component& object() const { return *component_; }
    // The component's widget as it first gave it. Throws when the component has deleted
    // it since, or now gives another: either would leave the suite holding a stale one.
    QWidget* widget() const;
    // Whether the focus is on the component's widget or inside it.
    bool hasFocus() const;

    QWidget host;
    ClickRecorder events;

private:
    void focusMoved(QWidget* now);

    std::shared_ptr<hosting::Component> component_;
    QMetaObject::Connection focusWatch_;
    bool hadFocus_ = false;
    QPointer<QWidget> widget_;
    bool hadWidget_ = false;
    QWidget* watchedWidget_ = nullptr; // only a key of the guard's: it may be gone
    QStringList widgetFaults_;
};

// The stored font of the strip in this run: the tester's, or the one --font gave.
hosting::FontDescription runStripFont();
// The tester's stored settings of the strip, in the run's font, with one value put in
// another's place.
hosting::StoredSettings testerStripSettingsWith(const QString& key, const hosting::Variant& value);

// The tab strip under test with the tester's stored settings, placed at 8, 8.
class HostedStrip : public HostedComponent {
public:
    explicit HostedStrip(const hosting::StoredSettings& settings);
    HostedStrip();

    hosting::Component& strip() const { return object(); }
    // The start-up form: all five arguments by value, inserted after the last tab.
    void addTab(const QString& caption, int image, const QString& key, int itemData);
    // The first of the tester's six tabs, "Editor" to "Advanced".
    void addTesterTabs(int count = 6);
    // "a", "b", "c" with the keys "A", "B", "C" and item data 10, 20, 30.
    void addLetterTabs();
    // The image list "zphIml.zphImageList" with the tester's stored images, created
    // through the registry and handed over as the tester hands it.
    void attachImageList();
    // "K1 ... Kn", captions "Tab 1" ...
    void addTabs(int count);
    // The keys in order, "A B C", so that a strip compares in one line.
    QString keys() const;
    int selected() const;
    // Writes the style as the tester writes it and rebuilds.
    void applyStyle(bool multiLine, bool buttons, bool flatButtons, bool flatSeparators,
                    bool hotTrack, int align);

    // The container's Move, in the host's pixels.
    void move(const QRect& place);
    // ClientLeft, ClientTop, ClientWidth, ClientHeight in the host's twips.
    QRect clientTwips() const;
    // The strip's own rectangle in the host, as Qt places the widget.
    QRect placeInHost() const;

    // Where each tab is, as clicks find it; the strip's state is unchanged. See the
    // definition for how the scan keeps off the strip's scroll arrows.
    TabMap scan();
    // The same, with the strip widened until a click reaches the tab: a strip in a
    // large font shows fewer tabs in the tester's width.
    TabMap scanShowing(int tab);
    // A click at a point of the strip, delivered to the child widget under it.
    void click(QPoint point, Qt::MouseButton button = Qt::LeftButton);
    // Whether a point of the strip lies on the screen, where the mouse can be over it:
    // a host window larger than a small screen is cut off at its edge.
    bool mouseReaches(QPoint point) const;
    // Whether the strip looks other with the mouse over the point than away from it.
    bool hoverShows(QPoint over);
    // The mouse off the strip, so that no tab shows hovered.
    void moveMouseAway();
    // The strip as it draws itself now, with the mouse away.
    QImage picture();
    // A key pressed where the focus is, as the user presses it.
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The host window active, so that the focus can move inside it.
    bool activate();

private:
    QImage drawn() const;

    std::shared_ptr<hosting::Component> imageList_;
};

} // namespace conformance
