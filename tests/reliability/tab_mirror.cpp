/*
 * Models a tab strip as a plain list of tabs with a 0-based selection, so that expected contents
 * and log lines can be worked out without asking a strip. resolve() turns a typed name into the
 * 0-based index that insert(), remove() and select() take, while logLine() takes the 1-based
 * number an event carries. The edits keep the selection empty exactly when the list is.
 */
#include "tests/reliability/tab_mirror.h"

#include <algorithm>

namespace reliability {

TabMirror TabMirror::startUp() {
    TabMirror mirror;
    mirror.tabs_ = {
        {QStringLiteral("Editor"), 0, QStringLiteral("EDITOR"), 1000},
        {QStringLiteral("Editor Format"), 1, QStringLiteral("FORMAT"), 2000},
        {QStringLiteral("General"), 2, QStringLiteral("GENERAL"), 3000},
        {QStringLiteral("Docking"), 3, QStringLiteral("DOCKING"), 4000},
        {QStringLiteral("Environment"), 4, QStringLiteral("ENVIRONMENT"), 5000},
        {QStringLiteral("Advanced"), 5, QStringLiteral("ADVANCED"), 6000},
    };
    mirror.selected_ = 0;
    return mirror;
}

std::optional<int> TabMirror::resolve(const QString& name) const {
    const bool digits = !name.isEmpty() && std::all_of(name.begin(), name.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    if (digits) {
        // Leading zeros still name a position; too many digits name none.
        QString significant = name;
        while (significant.size() > 1 && significant.front() == QLatin1Char('0'))
            significant.remove(0, 1);
        if (significant.size() > 10)
            return std::nullopt;
        // At most ten digits are left, so the conversion cannot overflow. With six tabs "006"
        // gives index 5, while "0" and "7" give none.
        const long long position = significant.toLongLong();
        if (position < 1 || position > count())
            return std::nullopt;
        return static_cast<int>(position - 1);
    }
    for (int i = 0; i < count(); ++i)
        if (!name.isEmpty() && at(i).key == name)
            return i;
    return std::nullopt;
}

bool TabMirror::hasKey(const QString& key) const {
    return !key.isEmpty() && std::any_of(tabs_.begin(), tabs_.end(),
                                         [&](const MirrorTab& t) { return t.key == key; });
}

// `before` must lie in 0..count(); none appends. The same tab stays selected: with index 2
// selected, inserting at 2 moves the selection to 3, and inserting at 3 leaves it.
void TabMirror::insert(MirrorTab tab, std::optional<int> before) {
    const int index = before.value_or(count());
    tabs_.insert(tabs_.begin() + index, std::move(tab));
    if (!selected_)
        selected_ = index;
    else if (index <= *selected_)
        ++*selected_;
}

// `index` must name an existing tab. Removing the selected tab selects the one that takes its
// place, or else the new last one: with three tabs and index 2 selected, removing 2 gives min(2,
// 1) = 1.
void TabMirror::remove(int index) {
    tabs_.erase(tabs_.begin() + index);
    if (tabs_.empty())
        selected_.reset();
    else if (index < *selected_)
        --*selected_;
    else if (index == *selected_)
        selected_ = std::min(index, count() - 1);
}

void TabMirror::clear() {
    tabs_.clear();
    selected_.reset();
}

QString TabMirror::logLine(const QString& prefix, std::int32_t lTab) const {
    if (lTab < 1 || lTab > count())
        return prefix + QString::number(lTab) + QStringLiteral(" <no such tab>");
    const MirrorTab& tab = at(lTab - 1);
    // Concatenated rather than formatted: a caption may itself hold "%1".
    return prefix + QString::number(lTab) + QStringLiteral("  (Text: '") + tab.caption +
           QStringLiteral("', Image: ") + QString::number(tab.image) + QStringLiteral(", Key: ") +
           tab.key + QStringLiteral(", ItemData: ") + QString::number(tab.itemData) +
           QLatin1Char(')');
}

} // namespace reliability
