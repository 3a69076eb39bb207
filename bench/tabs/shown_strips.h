#pragma once

#include "bench/tabs/qt_page_frame.h"
#include "hosting/component.h"

#include <QTabBar>
#include <QWidget>

#include <memory>

namespace controls {
class TabStripWidget;
}

namespace bench {

// Our strip as the tester hosts it: created through the component with the stored
// settings (Tahoma 8.25, hot tracking on), the six icons attached, `count` keyed tabs
// added through AddTab, shown in a host window at the stored size; multi-line when
// asked.
class ShownStrip {
public:
    explicit ShownStrip(int count, bool multiLine = false);
    ~ShownStrip();

    // AddTab through dispatch with a key never used before; at the end, or before the
    // first tab; with the usual caption or the one given.
    void addTab(bool first = false);
    void addTab(const QString& caption);
    void removeTab(int position);
    void clearTabs();
    controls::TabStripWidget& strip() const;

private:
    QWidget host_;
    std::shared_ptr<hosting::Component> component_;
    int added_ = 0;
};

// Qt's tab bar with the same captions and icons, scroll buttons on, hover on, shown at
// the same size, with the page frame below it as our strip draws its own.
class ShownTabBar {
public:
    explicit ShownTabBar(int count);

    void addTab(bool first = false);
    QTabBar& bar() { return bar_; }

private:
    QWidget host_;
    QTabBar bar_;
    PageFrame frame_;
    int added_ = 0;
};

// One turn of the event loop: the layout and the paint that a change asked for.
void turnEventLoop();

} // namespace bench
