#pragma once

#include "controls/tabstrip/tab_geometry.h"

namespace controls {

// What the strip's geometry keeps of its measures, for tests that watch which captions
// it measures again.
struct TabGeometryProbe {
    // The captions measured and kept.
    static qsizetype measuredCaptions(const TabGeometry& geometry) {
        return geometry.captions_.advances_.size();
    }
    // Gives a caption a measure no font gives: it shows for as long as the measure is
    // kept, and goes once the caption is measured again.
    static void markMeasure(const TabGeometry& geometry, const QString& caption, double advance) {
        const_cast<TabGeometry&>(geometry).captions_.advances_.insert(caption, advance);
    }
};

} // namespace controls
