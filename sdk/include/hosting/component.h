#pragma once

#include "hosting/dispatch.h"
#include "hosting/hosting_export.h"

#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class QWidget;

namespace hosting {

// The events a component raises reach the window through its site.
class HOSTING_EXPORT EventSink {
public:
    virtual ~EventSink();
    virtual void raiseEvent(DispId event, std::span<const Variant> args) = 0;
};

// One named value of a component's stored settings. The order is part of the set.
struct StoredSetting {
    QString key;
    Variant value;
};
using StoredSettings = std::vector<StoredSetting>;

// The one rule for every component's stored set: a key given twice is refused, since
// one of its values would win unseen; a key the component does not know is passed
// over, so that a set written by a later version still loads. This gives the first key
// that comes again, compared exactly.
inline std::optional<QString> repeatedStoredKey(const StoredSettings& settings) {
    QSet<QString> seen;
    for (const StoredSetting& setting : settings) {
        if (seen.contains(setting.key))
            return setting.key;
        seen.insert(setting.key);
    }
    return std::nullopt;
}

// What the host gives a component it creates.
struct ComponentSite {
    QWidget* parent = nullptr; // where a visible component puts its widget
    EventSink* events = nullptr;
};

// A hosted component: a dispatch object, visible when it has a widget. The component
// owns its widget; the host only places it and deletes the component before its
// container goes.
class HOSTING_EXPORT Component : public Dispatch {
public:
    ~Component() override;
    virtual QWidget* widget() const { return nullptr; }
};

// Creates a component from its stored settings; throws RuntimeError naming the fault
// when the settings are not usable, so that nothing half-built is handed back.
using ComponentFactory =
    std::function<std::shared_ptr<Component>(const StoredSettings&, const ComponentSite&)>;

} // namespace hosting
