#pragma once

#include "recording_event_sink.h"

#include "controls/tabstrip/tab_strip_component.h"
#include "hosting/component.h"

#include <QWidget>

#include <memory>

namespace controls {
class TabStripWidget;
}

// The stored settings of the tester's strip: 6135 x 3315 twips, Tahoma 8.25, hot track.
hosting::StoredSettings storedTabStripSettings();

// A strip created the way the host creates it, in a parent window, with a recording
// sink. Tabs are added through the dispatch interface, as the tester adds them.
struct TabStripFixture {
    TabStripFixture();
    ~TabStripFixture();

    void addTab(const QString& caption, int image, const QString& key, int itemData = 0);
    void addTabs(int count);
    // Six 16 x 16 images, each a coloured disc on a transparent ground, handed over
    // through the ImageList member.
    void attachImages();
    // The tester's six tabs.
    void addTesterTabs();
    // The images and the tester's six tabs, in the window shown; whether it was exposed.
    bool showTesterTabs();
    controls::TabStripWidget& strip() const;
    // Through dispatch: writes the style and rebuilds.
    void applyStyle(bool multiLine, bool buttons, bool flatButtons, bool flatSeparators, int align);

    QWidget window;
    RecordingEventSink sink;
    std::shared_ptr<hosting::Component> component;
};
