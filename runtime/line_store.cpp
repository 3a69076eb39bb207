/*
 * Packs lines into chunks of UTF-16 and rebuilds them by row number. append() copies the text
 * behind what the last chunk already holds and records a span; at() follows that span back.
 */
#include "runtime/line_store.h"

#include "hosting/runtime_error.h"

#include <algorithm>
#include <limits>

namespace rt {

void LineStore::append(QStringView line) {
    const auto length = static_cast<std::size_t>(line.size());
    // Spans hold 32-bit numbers, so a length or chunk index that might not fit is refused before
    // anything changes.
    if (length > std::numeric_limits<std::uint32_t>::max() ||
        chunks_.size() >= std::numeric_limits<std::uint32_t>::max())
        throw hosting::RuntimeError(QStringLiteral("Out of memory"));
    // With 32760 of 32768 units used, a 10-unit line opens a new chunk and the last 8 units stay
    // unused.
    if (chunks_.empty() || chunks_.back().capacity - chunks_.back().used < length) {
        // A line longer than a chunk gets a chunk of its own size; it never splits.
        const std::size_t capacity = std::max(ChunkUnits, length);
        chunks_.push_back({std::make_unique<char16_t[]>(capacity), capacity, 0});
    }
    Chunk& chunk = chunks_.back();
    std::copy_n(line.utf16(), length, chunk.units.get() + chunk.used);
    spans_.push_back({static_cast<std::uint32_t>(chunks_.size() - 1),
                      static_cast<std::uint32_t>(chunk.used), static_cast<std::uint32_t>(length)});
    chunk.used += length;
}

QString LineStore::at(std::size_t row) const {
    const Span& span = spans_.at(row);
    const char16_t* start = chunks_[span.chunk].units.get() + span.offset;
    return QString(reinterpret_cast<const QChar*>(start), static_cast<qsizetype>(span.length));
}

} // namespace rt
