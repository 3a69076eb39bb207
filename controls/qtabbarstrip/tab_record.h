#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>

namespace qtabbarstrip {

// What the strip keeps of a tab beside what QTabBar shows. It rides in the bar's tab
// data, so the bar stays the one list of tabs and nothing has to be kept in step.
struct TabRecord {
    QString caption; // exactly as given; the bar shows it with its ampersands escaped
    int imageIndex = -1;
    QString key;
    std::int32_t itemData = 0;
    // Tells a tab from one added later at the same place, for code that calls out to
    // an event handler and must find its tab again afterwards.
    std::uint64_t serial = 0;
};

} // namespace qtabbarstrip

Q_DECLARE_METATYPE(qtabbarstrip::TabRecord)
