#pragma once

#include <QImage>

#include <span>

namespace pictures {

// A picture drawn as rows of text over the VGA palette, one character per pixel.
class CharacterArt {
public:
    // The rows must outlive the art; they are string literals in practice.
    explicit CharacterArt(std::span<const char* const> rows) : rows_(rows) {}

    std::span<const char* const> rows() const { return rows_; }
    int width() const;
    int height() const { return static_cast<int>(rows_.size()); }
    char symbolAt(int x, int y) const;

    // ARGB32 premultiplied, fully transparent where the art has '.'. Throws
    // std::invalid_argument for ragged rows or a character that is no ink, so a slip in
    // the art shows up in the tests instead of as a stray pixel.
    QImage toImage() const;

private:
    std::span<const char* const> rows_;
};

} // namespace pictures
