#pragma once

#include "tests/reliability/window_model.h"
#include "tests/reliability/window_probe.h"

#include <QStringList>

#include <cstdint>
#include <optional>

namespace reliability {

// Compares the real window with the model and fails, naming both sides, where they
// differ. `step` counts the steps so far: a long log and many tabs are read whole only
// now and then.
class WindowChecks {
public:
    WindowChecks(const WindowProbe& probe, bool ownStripRules)
        : probe_(probe), ownStripRules_(ownStripRules) {}

    void alive() const;
    // The log kept what it had and gained exactly the expected lines, each in one of the
    // formats; returns the lines it gained.
    QStringList log(const WindowModel& model, const QStringList& expected, int step) const;
    // Every tab's caption, key, image and item data, the selection, the styles and the
    // accessible tabs.
    void strip(const WindowModel& model, int step) const;
    // Exactly one panel shows; after a click, the one the clicked tab's key asks for.
    void panels(const WindowModel& model, std::optional<std::int32_t> lastTabClick) const;
    void flatBoxesFollowButtons() const;
    // The strip fills the window and the panels and the log its client area.
    void layout(const WindowSnapshot& before) const;
    void noLayout(const WindowSnapshot& before) const;
    // What the strip reports after Rebuild is what was written or a style turned off,
    // and the style frame shows it; returns it.
    StripStyle rebuiltStyle(const StripStyle& written, const StripStyle& previous) const;
    // The tabs stand where the reported styles put them: on that edge, in rows only when
    // multi-line, lit under the pointer as hot tracking says.
    void placement(const StripStyle& reported) const;
    void hover(std::optional<int> under, const StripStyle& style) const;

private:
    const WindowProbe& probe_;
    bool ownStripRules_;
};

} // namespace reliability
