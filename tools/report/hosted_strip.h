#pragma once

#include "hosting/component.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace rt {
class ComponentRegistry;
}

namespace report {

// The style a gallery picture asks of a strip, and what the strip read back after
// Rebuild.
struct StripStyle {
    bool multiLine = false;
    bool buttons = false;
    bool flatButtons = false;
    bool flatSeparators = false;
    bool hotTrack = false;
    int align = 0;
    bool operator==(const StripStyle&) const = default;
    QStringList differencesFrom(const StripStyle& asked) const;
};

// A tab strip created by ProgID through a registry, with the tester's stored settings
// and image list, in a shown window of its own that plays its container.
class HostedStrip {
public:
    HostedStrip(const rt::ComponentRegistry& registry, const QString& progId);
    ~HostedStrip();
    HostedStrip(const HostedStrip&) = delete;
    HostedStrip& operator=(const HostedStrip&) = delete;

    hosting::Component& strip() const { return *strip_; }
    QWidget* widget() const { return strip_->widget(); }
    QWidget& host() { return host_; }
    // The image list's pictures, as the strip gets them; none when it offers no
    // pictures.
    QList<QImage> pictures() const;

    void addTab(const QString& caption, int image, const QString& key, int itemData);
    void addTesterTabs();
    int tabCount() const;
    QString tabKey(int index) const;
    StripStyle applyStyle(const StripStyle& style);
    // The centre of each tab assistive technology reports, in the strip's pixels.
    QList<QPoint> tabCentres(int most) const;
    void clickAt(const QPoint& point);

private:
    QWidget host_;
    std::shared_ptr<hosting::Component> images_;
    std::shared_ptr<hosting::Component> strip_;
};

} // namespace report
