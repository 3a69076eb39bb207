#pragma once

#include "tabstrip/tab.h"
#include "tabstrip/tab_edits.h"
#include "tabstrip/tab_lengths.h"

#include <QHash>

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace controls {

// The ordered tabs, their keys and the selection. Indexes here are 0-based; the
// 1-based positions of the members are turned into them at the component's edge.
// Every operation that fails throws hosting::RuntimeError and changes nothing.
//
// The tabs lie in a balanced tree ordered by position, so that insert, remove, index
// and key lookups cost O(log n) at any number of tabs. Each tab also carries a length
// that the strip measures; the tree sums those lengths along the order, so the strip
// finds where any tab of a long row starts without walking the tabs before it.
class TabModel {
public:
    TabModel();
    ~TabModel();
    TabModel(const TabModel&) = delete;
    TabModel& operator=(const TabModel&) = delete;

    int count() const;
    const Tab& at(int index) const;
    std::optional<int> selected() const { return selected_; }
    // Changes whenever a tab is added or removed, so that a cache keyed by tab id
    // knows when to renew itself.
    std::uint64_t revision() const { return edits_.revision(); }
    // The inserts and removes since `revision`, while the model still keeps them.
    std::optional<std::span<const TabEdit>> editsSince(std::uint64_t revision) const {
        return edits_.since(revision);
    }

    std::optional<int> indexOfKey(const QString& key) const;
    std::optional<int> indexOfId(std::uint64_t id) const;

    // A text of decimal digits only names a 1-based position, even when a key reads
    // the same; any other text names a key, compared exactly.
    int indexOfName(const QString& name) const;
    // A 1-based position.
    int indexOfPosition(std::int64_t position) const;

    // Inserts before the tab at `before`, or after the last one. An empty key is no
    // key: it never clashes and no name finds it. Returns the new tab's index.
    int insert(Tab tab, std::optional<int> before);
    void remove(int index);
    void clear();
    void select(int index);

    // The strip's measured length of a tab along the row; 0 until it is measured.
    int length(int index) const;
    // The sum of the lengths of the tabs before `index`; of all tabs at count().
    std::int64_t lengthBefore(int index) const;
    // Measures the tabs added since the last measuring and not removed since.
    template <typename Measure> void measureNew(Measure measure);
    // Every tab measured again, in order, in one pass; none is left to measureNew.
    template <typename Measure> void measureAll(Measure measure);
    // Every length, in order.
    std::vector<int> lengths() const;
    // What happened to the lengths since the last call, for a copy of them kept
    // elsewhere; the first call, and one after many changes, asks for a whole copy.
    TabLengthChanges takeLengthChanges();
    // Every tab, in order, without a lookup per tab.
    template <typename Visit> void forEach(Visit visit) const;

    // One tab in the tree; only the model's own code looks inside.
    struct Node;

private:
    Node* nodeAt(int index) const;
    int indexOf(const Node* node) const;
    void requireIndex(int index) const;
    // Sums again from `node` up to the root, after its length changed.
    void resum(Node* node);
    // Sums every node under `node` again, each after its children.
    static void resumAll(Node* node);
    std::vector<Node*> inOrder() const;
    void recordChange(TabLengthChange::Kind kind, int index, int length);

    Node* root_ = nullptr;
    std::unordered_map<std::uint64_t, std::unique_ptr<Node>> byId_;
    QHash<QString, Node*> byKey_;
    std::vector<std::uint64_t> unmeasured_;
    TabLengthChanges lengthChanges_;
    std::optional<int> selected_;
    TabEditRecord edits_;
    std::uint64_t nextId_ = 1;
    std::uint32_t nextPriority_ = 0x9e3779b9u;
};

struct TabModel::Node {
    Tab tab;
    int length = 0;
    std::uint32_t priority = 0;
    int size = 1;         // tabs in this subtree
    std::int64_t sum = 0; // their lengths
    Node* left = nullptr;
    Node* right = nullptr;
    Node* parent = nullptr;
};

template <typename Measure> void TabModel::measureNew(Measure measure) {
    for (const std::uint64_t id : std::exchange(unmeasured_, {})) {
        const auto found = byId_.find(id);
        if (found == byId_.end())
            continue; // removed before it was measured
        Node* node = found->second.get();
        node->length = measure(std::as_const(node->tab));
        resum(node);
        if (!lengthChanges_.all)
            recordChange(TabLengthChange::Kind::Set, indexOf(node), node->length);
    }
}

template <typename Measure> void TabModel::measureAll(Measure measure) {
    unmeasured_.clear();
    for (Node* node : inOrder())
        node->length = measure(std::as_const(node->tab));
    resumAll(root_);
    lengthChanges_ = {};
}

template <typename Visit> void TabModel::forEach(Visit visit) const {
    for (const Node* node : inOrder())
        visit(node->tab);
}

// "no tabs", "1 tab", "6 tabs": for messages about positions.
QString tabCountText(int count);

} // namespace controls
