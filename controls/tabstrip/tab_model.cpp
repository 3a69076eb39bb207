#include "tabstrip/tab_model.h"

#include "hosting/runtime_error.h"

#include <algorithm>

namespace controls {

namespace {

bool isDigitsOnly(const QString& text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}

} // namespace

QString tabCountText(int count) {
    if (count == 0)
        return QStringLiteral("no tabs");
    if (count == 1)
        return QStringLiteral("1 tab");
    return QStringLiteral("%1 tabs").arg(count);
}

std::optional<int> TabModel::indexOfKey(const QString& key) const {
    if (key.isEmpty())
        return std::nullopt;
    const auto found =
        std::find_if(tabs_.begin(), tabs_.end(), [&](const Tab& tab) { return tab.key == key; });
    if (found == tabs_.end())
        return std::nullopt;
    return static_cast<int>(found - tabs_.begin());
}

std::optional<int> TabModel::indexOfId(std::uint64_t id) const {
    const auto found =
        std::find_if(tabs_.begin(), tabs_.end(), [&](const Tab& tab) { return tab.id == id; });
    if (found == tabs_.end())
        return std::nullopt;
    return static_cast<int>(found - tabs_.begin());
}

int TabModel::indexOfName(const QString& name) const {
    if (name.isEmpty())
        throw rt::RuntimeError(
            QStringLiteral("An empty name names no tab: give a key or a 1-based position"));
    if (isDigitsOnly(name)) {
        // Digits beyond any possible position still read as a position, out of range.
        bool fits = false;
        const qint64 position = name.toLongLong(&fits);
        if (!fits || position < 1 || position > count())
            throw rt::RuntimeError(QStringLiteral("Tab position \"") + name +
                                   QStringLiteral("\" is out of range: the strip has ") +
                                   tabCountText(count()));
        return indexOfPosition(position);
    }
    if (const auto index = indexOfKey(name))
        return *index;
    throw rt::RuntimeError(QStringLiteral("No tab has the key \"") + name + QLatin1Char('"'));
}

int TabModel::indexOfPosition(std::int64_t position) const {
    if (position < 1 || position > count())
        throw rt::RuntimeError(QStringLiteral("Tab position %1 is out of range: the strip has %2")
                                   .arg(QString::number(position), tabCountText(count())));
    return static_cast<int>(position - 1);
}

int TabModel::insert(Tab tab, std::optional<int> before) {
    if (before)
        requireIndex(*before);
    if (const auto clash = indexOfKey(tab.key))
        // Built by concatenation: a key such as "%1" must not be read as a place marker.
        throw rt::RuntimeError(QStringLiteral("The key \"") + tab.key +
                               QStringLiteral("\" is already used by tab ") +
                               QString::number(*clash + 1));
    const int index = before.value_or(count());
    tab.id = nextId_++;
    tabs_.insert(tabs_.begin() + index, std::move(tab));
    if (!selected_)
        selected_ = index;
    else if (index <= *selected_)
        ++*selected_;
    return index;
}

void TabModel::remove(int index) {
    requireIndex(index);
    tabs_.erase(tabs_.begin() + index);
    if (tabs_.empty()) {
        selected_.reset();
    } else if (index < *selected_) {
        --*selected_;
    } else if (index == *selected_) {
        // The tab that takes its place, or the one before when it was the last.
        selected_ = std::min(index, count() - 1);
    }
}

void TabModel::clear() {
    tabs_.clear();
    selected_.reset();
}

void TabModel::select(int index) {
    requireIndex(index);
    selected_ = index;
}

void TabModel::requireIndex(int index) const {
    if (index < 0 || index >= count())
        throw rt::RuntimeError(QStringLiteral("Tab position %1 is out of range: the strip has %2")
                                   .arg(QString::number(index + 1), tabCountText(count())));
}

} // namespace controls
