#pragma once

#include "click_recorder.h"
#include "tab_map.h"

#include "hosting/component.h"

#include <QRect>
#include <QWidget>

#include <memory>

namespace rt {
class ComponentRegistry;
}

namespace conformance {

// The ProgID under test and the registry that creates it, set once by main.
struct UnderTest {
    QString progId;
    const rt::ComponentRegistry* registry = nullptr;
};
UnderTest& underTest();

// A component created through the registry by its ProgID, in a shown host window
// that plays its container, as the tester creates and hosts it. The container's
// Move is played by placing the component's widget.
class HostedComponent {
public:
    HostedComponent(const QString& progId, const rt::StoredSettings& settings);
    ~HostedComponent();
    HostedComponent(const HostedComponent&) = delete;
    HostedComponent& operator=(const HostedComponent&) = delete;

    rt::Component& object() const { return *component_; }
    QWidget* widget() const { return component_->widget(); }

    QWidget host;
    ClickRecorder events;

private:
    std::shared_ptr<rt::Component> component_;
};

// The tab strip under test with the tester's stored settings, placed at 8, 8.
class HostedStrip : public HostedComponent {
public:
    explicit HostedStrip(const rt::StoredSettings& settings);
    HostedStrip();

    rt::Component& strip() const { return object(); }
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

    // Presses the left button at every `step` pixels of the strip, cancelling each
    // BeforeClick, and records where a tab was hit. The strip's state is unchanged.
    TabMap scan(int step = 2);
    // A click at a point of the strip, delivered to the child widget under it.
    void click(QPoint point, Qt::MouseButton button = Qt::LeftButton);

private:
    std::shared_ptr<rt::Component> imageList_;
};

} // namespace conformance
