#pragma once

#include <QString>

namespace rt {
class ComponentRegistry;
}

namespace report {

// Draws the strip of `progId` in each style on each edge at scales 1, 1.5 and 2,
// beside our strip and Qt's QTabWidget in the same state, with a picture of where the
// strip differs from ours; writes the PNGs and gallery.json into `folder`. Returns the
// number of rows, or -1 with `error` set.
int writeGallery(const rt::ComponentRegistry& theirs, const rt::ComponentRegistry& ours,
                 const QString& progId, const QString& folder, QString* error);

} // namespace report
