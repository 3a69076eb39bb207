#pragma once

#include <QString>

#include <cstdint>

namespace controls {

// One tab as the strip stores it. The id tells a tab apart from one added later at
// the same place, so code that calls out to an event handler can find it again.
struct Tab {
    QString caption;
    int imageIndex = -1;
    QString key;
    std::int32_t itemData = 0;
    std::uint64_t id = 0;
};

} // namespace controls
