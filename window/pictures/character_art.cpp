#include "window/pictures/character_art.h"

#include "window/pictures/vga_palette.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace pictures {

int CharacterArt::width() const {
    return rows_.empty() ? 0 : static_cast<int>(std::strlen(rows_.front()));
}

char CharacterArt::symbolAt(int x, int y) const {
    return rows_[static_cast<std::size_t>(y)][x];
}

QImage CharacterArt::toImage() const {
    const int w = width();
    QImage image(w, height(), QImage::Format_ARGB32_Premultiplied);
    // Written row by row, not with setPixel: the icon and the six pictures are drawn at
    // every start, and setPixel's checks made that a noticeable part of it.
    for (int y = 0; y < height(); ++y) {
        const char* row = rows_[static_cast<std::size_t>(y)];
        if (static_cast<int>(std::strlen(row)) != w)
            throw std::invalid_argument("character art: row " + std::to_string(y) +
                                        " differs in length from the first row");
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const char symbol = row[x];
            if (symbol == VgaPalette::Transparent) {
                pixels[x] = 0;
                continue;
            }
            const auto colour = VgaPalette::colourOf(symbol);
            if (!colour)
                throw std::invalid_argument("character art: '" + std::string(1, symbol) +
                                            "' at column " + std::to_string(x) + ", row " +
                                            std::to_string(y) + " is no ink");
            // Every ink is opaque, so its premultiplied value is the colour itself.
            pixels[x] = *colour;
        }
    }
    return image;
}

} // namespace pictures
