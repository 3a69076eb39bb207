#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <memory>
#include <vector>

namespace rt {

// Text lines that only grow, packed so that millions of them cost little beyond their
// characters: the text goes into fixed-size chunks of UTF-16 and each line keeps only
// where it starts and how long it is. A QString per line would cost its header, its
// allocation and whatever spare capacity the caller's concatenation left in it.
class LineStore {
public:
    void append(QStringView line);
    std::size_t size() const { return spans_.size(); }
    QString at(std::size_t row) const;

private:
    static constexpr std::size_t ChunkUnits = std::size_t(1) << 15;

    struct Chunk {
        std::unique_ptr<char16_t[]> units;
        std::size_t capacity = 0;
        std::size_t used = 0;
    };
    struct Span {
        std::uint32_t chunk;
        std::uint32_t offset;
        std::uint32_t length;
    };

    std::vector<Chunk> chunks_;
    std::vector<Span> spans_;
};

} // namespace rt
