#pragma once

#include "hosting/dispatch.h"

#include <QString>
#include <QStringList>

namespace reliability {

// Everything a bad call must leave as it was: the tabs, the selection, the styles and
// the image list, read through the strip's own members.
struct StripState {
    QStringList tabs; // caption / image / key / item data, one entry per tab
    int selected = 0;
    QString styles;
    const void* imageList = nullptr;

    static StripState read(hosting::Dispatch& strip);
    bool operator==(const StripState&) const = default;
    QString describe() const;
};

} // namespace reliability
