#pragma once

#include "runtime/line_store.h"

#include <QAbstractScrollArea>
#include <QCache>
#include <QStaticText>

#include <array>
#include <optional>

namespace rt {

// The list box of the event log: lines that only grow, shown whole, one per row. It
// lays out and paints nothing but the rows in view, so a line added to a million costs
// what one added to ten does; a list view lays every row out again after an insert.
// Single selection, no scrolling to new lines, and a last row that may show in part.
class LineListView final : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit LineListView(QWidget* parent = nullptr);

    void appendLine(const QString& line);
    int count() const { return static_cast<int>(lines_.size()); }
    QString line(int row) const { return lines_.at(std::size_t(row)); }

    // The selected row, which is also the current one: a list of single selection.
    std::optional<int> currentRow() const { return current_; }
    void setCurrentRow(std::optional<int> row);
    int rowHeight() const;
    int firstVisibleRow() const;
    // In the viewport's coordinates; the text starts at its left plus the margin.
    QRect rowRect(int row) const;
    std::optional<int> rowAt(QPoint viewportPoint) const;
    static constexpr int TextMargin = 2;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void takeFont();
    void measureRows() const;
    qreal textTop() const;
    void takeAdvances();
    int lineWidth(QStringView line);
    void updateScrollBars();
    void updateRow(int row);
    void scrollToRow(int row);
    const QStaticText& shapedRow(int row);

    LineStore lines_;
    std::optional<int> current_;
    // Measured when a row is first needed, 0 until then: the log is empty at start-up,
    // and its font's metrics loaded a face for it that nothing else there draws.
    mutable int rowHeight_ = 0;
    // Where a row's text starts below the row's top: centred as one line of the font.
    mutable qreal textTop_ = 0;
    // The bars' steps by rows were set with the row height of the font before.
    bool rowStepsSet_ = false;
    int widest_ = 0;
    bool scrollBarsPending_ = false;
    // Advances of the Latin-1 characters in the list's font: measuring a line by their
    // sum costs a few additions where shaping it costs microseconds. Kerning only ever
    // narrows a line, so the sum never cuts one short.
    // Taken with the first line measured after a font change: measuring the 256 was
    // most of what the empty log cost the tester's start-up.
    std::array<float, 256> latinAdvance_{};
    bool advancesTaken_ = false;
    // The rows in view, shaped once: shaping a line is most of what painting it costs,
    // and the rows in view change far less often than the list is painted. A row's
    // text never changes, so only a font or direction change makes them stale.
    QCache<int, QStaticText> shapedRows_;
};

} // namespace rt
