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
    QImage image(width(), height(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height(); ++y) {
        if (static_cast<int>(std::strlen(rows_[static_cast<std::size_t>(y)])) != width())
            throw std::invalid_argument("character art: row " + std::to_string(y) +
                                        " differs in length from the first row");
        for (int x = 0; x < width(); ++x) {
            const char symbol = symbolAt(x, y);
            if (symbol == VgaPalette::Transparent) {
                image.setPixel(x, y, 0);
                continue;
            }
            const auto colour = VgaPalette::colourOf(symbol);
            if (!colour)
                throw std::invalid_argument("character art: '" + std::string(1, symbol) +
                                            "' at column " + std::to_string(x) + ", row " +
                                            std::to_string(y) + " is no ink");
            image.setPixel(x, y, *colour);
        }
    }
    return image;
}

} // namespace pictures
