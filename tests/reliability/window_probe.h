#pragma once

#include "hosting/variant.h"
#include "runtime/form.h"
#include "tests/reliability/window_model.h"

#include <QPoint>
#include <QRect>

#include <memory>
#include <vector>

class frmTabTest;
class QAccessibleInterface;
class QWidget;

namespace reliability {

// A control's place in its container's twips.
struct ControlPlace {
    float left = 0, top = 0, width = 0, height = 0;
    bool operator==(const ControlPlace&) const = default;
};

// What the window showed as a step began.
struct WindowSnapshot {
    ControlPlace strip, picTab, picTestCtrl, lstInfo;
    StyleFrame frame;
    float scaleWidth = 0, scaleHeight = 0;
    bool stripFocused = false;
};

// Reads the real window as its user and assistive technology see it: the strip's
// widget and its page tabs, the controls' places, the styles the strip reports.
class WindowProbe {
public:
    explicit WindowProbe(frmTabTest& window) : window_(window) {}

    rt::Form& form() const;
    QWidget* stripWidget() const;
    std::shared_ptr<hosting::Dispatch> stripObject() const;
    // The page tab list: the hosted widget itself or, in a strip built around a tab bar
    // of its own, one of its descendants.
    QAccessibleInterface* tabList() const;
    // The list's valid page tabs, in order.
    std::vector<QAccessibleInterface*> pageTabs() const;
    QRect localRect(QAccessibleInterface* tab) const; // in the strip's own coordinates
    // The widget a press at the strip's point reaches, if it is the strip's own.
    QWidget* widgetAt(QPoint point, bool buttonsToo) const;
    ControlPlace placeOf(const char* control) const;
    StripStyle reportedStyle() const;
    StyleFrame styleFrame() const;
    bool stripFocused() const;
    WindowSnapshot snapshot() const;

private:
    frmTabTest& window_;
};

} // namespace reliability
