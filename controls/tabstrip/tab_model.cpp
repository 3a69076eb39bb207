/*
 * Keeps the strip's tabs, their keys, their lengths and the selected index in step while tabs come
 * and go. The tabs hang in a balanced tree whose nodes carry the size and length sum of their
 * subtree, so finding a position, inserting, removing and summing lengths follow paths down the
 * tree instead of walking the row. The id map owns the nodes; the tree and the key map only point
 * at them, so a node must leave both before its id entry goes. Inserts and removes cut the tree
 * with split, join it with merge, then log the edit and move the selection.
 */
#include "tabstrip/tab_model.h"

#include "tabstrip/background_release.h"

#include "hosting/runtime_error.h"
#include "hosting/tab_name.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace controls {

namespace {

// Below this many tabs freeing them costs less than handing them to another thread.
constexpr std::size_t BackgroundReleaseFrom = 1024;
// Past this many changes between two reads of them, copying every length is cheaper
// than replaying each change.
constexpr std::size_t KeptLengthChanges = 4096;

} // namespace

QString tabCountText(int count) {
    if (count == 0)
        return QStringLiteral("no tabs");
    if (count == 1)
        return QStringLiteral("1 tab");
    return QStringLiteral("%1 tabs").arg(count);
}

// The tree is a treap: ordered by position, heap-ordered by a random priority, which
// keeps it balanced in expectation whatever the order of inserts and removes.
namespace {

using Node = TabModel::Node;

int sizeOf(const Node* node) {
    return node ? node->size : 0;
}
std::int64_t sumOf(const Node* node) {
    return node ? node->sum : 0;
}

// Needs both children up to date. It sets the children's parent links but not the node's own, so
// whoever makes a node the root must clear its parent.
void update(Node* node) {
    node->size = 1 + sizeOf(node->left) + sizeOf(node->right);
    node->sum = node->length + sumOf(node->left) + sumOf(node->right);
    if (node->left)
        node->left->parent = node;
    if (node->right)
        node->right->parent = node;
}

// Every tab of `a` comes before every tab of `b`. The higher priority becomes the root, and only
// the facing edges of the two trees are taken apart.
Node* merge(Node* a, Node* b) {
    if (!a)
        return b;
    if (!b)
        return a;
    if (a->priority > b->priority) {
        a->right = merge(a->right, b);
        update(a);
        return a;
    }
    b->left = merge(a, b->left);
    update(b);
    return b;
}

// The first `count` tabs of `node` into `left`, the rest into `right`.
void split(Node* node, int count, Node*& left, Node*& right) {
    if (!node) {
        left = right = nullptr;
        return;
    }
    if (sizeOf(node->left) < count) {
        // With count 3 and one tab on the left, this node is the second of the three, so 3 - 1 - 1
        // = 1 more comes from its right subtree. The inner call clears the parent of the piece it
        // hands back; the update after it links that piece again.
        split(node->right, count - sizeOf(node->left) - 1, node->right, right);
        update(node);
        left = node;
    } else {
        split(node->left, count, left, node->left);
        update(node);
        right = node;
    }
    if (left)
        left->parent = nullptr;
    if (right)
        right->parent = nullptr;
}

} // namespace

TabModel::TabModel() = default;
TabModel::~TabModel() = default;

int TabModel::count() const {
    return sizeOf(root_);
}

const Tab& TabModel::at(int index) const {
    if (index < 0 || index >= count())
        throw std::out_of_range("tab index out of range");
    return nodeAt(index)->tab;
}

TabModel::Node* TabModel::nodeAt(int index) const {
    Node* node = root_;
    while (node) {
        const int left = sizeOf(node->left);
        if (index < left) {
            node = node->left;
        } else if (index == left) {
            return node;
        } else {
            // Index 5 with three tabs on the left skips those and this node, which leaves index 1
            // in the right subtree.
            index -= left + 1;
            node = node->right;
        }
    }
    return nullptr;
}

// Climbs to the root: at each step up from a right child, the parent and its left subtree come
// earlier in the row. It relies on the root's parent being null.
int TabModel::indexOf(const Node* node) const {
    int index = sizeOf(node->left);
    for (; node->parent; node = node->parent)
        if (node->parent->right == node)
            index += sizeOf(node->parent->left) + 1;
    return index;
}

std::optional<int> TabModel::indexOfKey(const QString& key) const {
    if (key.isEmpty())
        return std::nullopt;
#ifdef PLANTED_FAULT_KEYS_IGNORE_CASE
    for (auto it = byKey_.cbegin(); it != byKey_.cend(); ++it)
        if (it.key().compare(key, Qt::CaseInsensitive) == 0)
            return indexOf(it.value());
#endif
    const auto found = byKey_.constFind(key);
    if (found == byKey_.cend())
        return std::nullopt;
    return indexOf(found.value());
}

std::optional<int> TabModel::indexOfId(std::uint64_t id) const {
    const auto found = byId_.find(id);
    if (found == byId_.end())
        return std::nullopt;
    return indexOf(found->second.get());
}

int TabModel::indexOfName(const QString& name) const {
    if (name.isEmpty())
        throw hosting::RuntimeError(
            QStringLiteral("An empty name names no tab: give a key or a 1-based position"));
#ifdef PLANTED_FAULT_DIGITS_LOOKED_UP_AS_KEY_FIRST
    if (const auto index = indexOfKey(name))
        return *index;
#endif
    // Text that reads as a position is never tried as a key, so a number out of range throws even
    // when some tab has that key.
    if (const std::optional<std::int64_t> position = hosting::TabName::positionInText(name)) {
        if (*position < 1 || *position > count())
            throw hosting::RuntimeError(QStringLiteral("Tab position \"") + name +
                                        QStringLiteral("\" is out of range: the strip has ") +
                                        tabCountText(count()));
        return indexOfPosition(*position);
    }
    if (const auto index = indexOfKey(name))
        return *index;
    throw hosting::RuntimeError(QStringLiteral("No tab has the key \"") + name + QLatin1Char('"'));
}

int TabModel::indexOfPosition(std::int64_t position) const {
    if (position < 1 || position > count())
        throw hosting::RuntimeError(
            QStringLiteral("Tab position %1 is out of range: the strip has %2")
                .arg(QString::number(position), tabCountText(count())));
    // The range check above ran on 64 bits, so the narrowing loses nothing.
    return static_cast<int>(position - 1);
}

// Without `before` the tab goes to the end. Both checks throw before anything is changed, so a
// refused tab leaves the model as it was.
int TabModel::insert(Tab tab, std::optional<int> before) {
    if (before)
        requireIndex(*before);
#ifdef PLANTED_FAULT_KEY_IN_USE_ACCEPTED
    if (const auto clash = std::optional<int>())
#else
    if (const auto clash = indexOfKey(tab.key))
#endif
        // Built by concatenation: a key such as "%1" must not be read as a place marker.
        throw hosting::RuntimeError(QStringLiteral("The key \"") + tab.key +
                                    QStringLiteral("\" is already used by tab ") +
                                    QString::number(*clash + 1));
    const int index = before.value_or(count());
    auto owned = std::make_unique<Node>();
    // The plain pointer stays good after `owned` moves into the map, because the node itself does
    // not move.
    Node* node = owned.get();
    node->tab = std::move(tab);
    node->tab.id = nextId_++;
    // xorshift: any spread of priorities will do, and the same run builds the same tree.
    nextPriority_ ^= nextPriority_ << 13;
    nextPriority_ ^= nextPriority_ >> 17;
    nextPriority_ ^= nextPriority_ << 5;
    node->priority = nextPriority_;
    byId_.emplace(node->tab.id, std::move(owned));
    if (!node->tab.key.isEmpty())
        byKey_.insert(node->tab.key, node);
    // Queued by id, since later edits shift the index.
    unmeasured_.push_back(node->tab.id);
    Node* left = nullptr;
    Node* right = nullptr;
    split(root_, index, left, right);
    root_ = merge(merge(left, node), right);
    root_->parent = nullptr;
    recordChange(TabLengthChange::Kind::Insert, index, 0);
    edits_.record({TabEdit::Kind::Insert, index});
    if (!selected_)
        selected_ = index;
#ifndef PLANTED_FAULT_SELECTION_STAYS_AT_ITS_PLACE
    else if (index <= *selected_)
        ++*selected_;
#endif
    return index;
}

void TabModel::remove(int index) {
    requireIndex(index);
    Node* left = nullptr;
    Node* middle = nullptr;
    Node* right = nullptr;
    split(root_, index, left, right);
    // Removing index 2 of five tabs: the first split leaves 0-1 and 2-4, this one takes 2 out of
    // the latter.
    split(right, 1, middle, right);
    root_ = merge(left, right);
    if (root_)
        root_->parent = nullptr;
    // Has to come before the id entry is erased, which frees the node and the key read here.
    if (!middle->tab.key.isEmpty())
        byKey_.remove(middle->tab.key);
    byId_.erase(middle->tab.id);
    recordChange(TabLengthChange::Kind::Remove, index, 0);
    edits_.record({TabEdit::Kind::Remove, index});
    if (!root_) {
        selected_.reset();
    } else if (index < *selected_) {
        --*selected_;
    } else if (index == *selected_) {
        // The tab that takes its place, or the one before when it was the last.
#ifdef PLANTED_FAULT_SELECTION_PAST_THE_END
        selected_ = index;
#else
        // Removing the selected last tab of five gives min(4, 3) = 3; removing a selected tab 2
        // keeps 2.
        selected_ = std::min(index, count() - 1);
#endif
    }
}

void TabModel::clear() {
    root_ = nullptr;
    edits_.forget();
    // Freeing a hundred thousand tabs took tens of milliseconds, most of it in free():
    // a small strip goes at once, a long one on the release thread.
    if (byId_.size() >= BackgroundReleaseFrom) {
        BackgroundRelease::instance().release(
            std::make_pair(std::exchange(byId_, {}), std::exchange(byKey_, {})));
    }
    byKey_.clear();
    byId_.clear();
    unmeasured_.clear();
    // Back to the default, where `all` is set: a copy of the lengths must be read afresh.
    lengthChanges_ = {};
    selected_.reset();
}

void TabModel::select(int index) {
    requireIndex(index);
    selected_ = index;
}

int TabModel::length(int index) const {
    requireIndex(index);
    return nodeAt(index)->length;
}

// For lengths 50, 60, 70 with the second tab at the root, index 2 adds 50 + 60 and stops at 110.
// Index 0 gives 0, and count() gives the total.
std::int64_t TabModel::lengthBefore(int index) const {
    std::int64_t sum = 0;
    Node* node = root_;
    while (node && index > 0) {
        const int left = sizeOf(node->left);
        if (index <= left) {
            node = node->left;
        } else {
            sum += sumOf(node->left) + node->length;
            index -= left + 1;
            node = node->right;
        }
    }
    return sum;
}

std::vector<int> TabModel::lengths() const {
    std::vector<int> all;
    all.reserve(std::size_t(count()));
    for (const Node* node : inOrder())
        all.push_back(node->length);
    return all;
}

// Taking the changes starts an empty list of steps, so a second reader would miss what the first
// one took.
TabLengthChanges TabModel::takeLengthChanges() {
    return std::exchange(lengthChanges_, TabLengthChanges{false, {}});
}

void TabModel::recordChange(TabLengthChange::Kind kind, int index, int length) {
    if (lengthChanges_.all)
        return;
    if (lengthChanges_.steps.size() >= KeptLengthChanges) {
        // Dropping the steps sets `all` again, and nothing more is kept until the next take.
        lengthChanges_ = {};
        return;
    }
    lengthChanges_.steps.push_back({kind, index, length});
}

// For a node whose own length changed: only its ancestors' sums include it, so the climb stops at
// the root.
void TabModel::resum(Node* node) {
    for (; node; node = node->parent)
        update(node);
}

// Recursion as deep as the tree, which the priorities keep balanced.
void TabModel::resumAll(Node* node) {
    if (!node)
        return;
    // Children first, because update reads their finished sums.
    resumAll(node->left);
    resumAll(node->right);
    update(node);
}

// The stack holds the nodes whose left side is still being visited, so one pass yields the tabs in
// strip order without a descent per tab.
std::vector<TabModel::Node*> TabModel::inOrder() const {
    std::vector<Node*> nodes;
    nodes.reserve(std::size_t(count()));
    std::vector<Node*> stack;
    Node* node = root_;
    while (node || !stack.empty()) {
        for (; node; node = node->left)
            stack.push_back(node);
        node = stack.back();
        stack.pop_back();
        nodes.push_back(node);
        node = node->right;
    }
    return nodes;
}

// Takes a 0-based index but reports it 1-based, as positions are given by callers.
void TabModel::requireIndex(int index) const {
    if (index < 0 || index >= count())
        throw hosting::RuntimeError(
            QStringLiteral("Tab position %1 is out of range: the strip has %2")
                .arg(QString::number(index + 1), tabCountText(count())));
}

} // namespace controls
