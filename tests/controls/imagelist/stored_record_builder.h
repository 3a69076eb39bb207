#pragma once

#include <QByteArray>
#include <QRgb>

#include <functional>

// Writes image records straight from the byte layout, independently of the pictures'
// encoder, so the decoder is checked against the layout rather than against itself.
namespace stored_record_builder {

constexpr int Side = 16;
constexpr qsizetype RecordSize = 940;

using ColourAt = std::function<QRgb(int x, int y)>;
using TransparentAt = std::function<bool(int x, int y)>;

// A distinct colour for every pixel, so a swapped row, column or channel shows.
QRgb distinctColour(int x, int y);

QByteArray record(
    const ColourAt& colour = distinctColour,
    const TransparentAt& transparent = [](int, int) { return false; });
// `count` records, each with its own colours.
QByteArray records(int count);

void setU16(QByteArray& bytes, qsizetype offset, quint16 value);
void setU32(QByteArray& bytes, qsizetype offset, quint32 value);

} // namespace stored_record_builder
