#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace reliability {

struct MirrorTab {
    QString caption;
    std::int32_t image = 0;
    QString key;
    std::int32_t itemData = 0;
};

// What the strip should hold after the steps so far, kept by the driver from the rules
// a user reads in the manual, never from the strip itself.
class TabMirror {
public:
    // The six tabs the window adds at start-up, the first selected.
    static TabMirror startUp();

    int count() const { return static_cast<int>(tabs_.size()); }
    const MirrorTab& at(int index) const { return tabs_.at(static_cast<std::size_t>(index)); }
    std::optional<int> selected() const { return selected_; }

    // A typed answer naming a tab: digits only name a 1-based position, anything else
    // a key, exactly. None when it names no tab.
    std::optional<int> resolve(const QString& name) const;
    bool hasKey(const QString& key) const;

    void insert(MirrorTab tab, std::optional<int> before);
    void remove(int index);
    void clear();
    void select(int index) { selected_ = index; }

    // The log line for an event on the 1-based tab.
    QString logLine(const QString& prefix, std::int32_t lTab) const;

private:
    std::vector<MirrorTab> tabs_;
    std::optional<int> selected_;
};

} // namespace reliability
