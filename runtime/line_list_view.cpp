#include "runtime/line_list_view.h"

#include "hosting/runtime_error.h"
#include "runtime/line_list_accessible.h"
#include "runtime/steady_scroll_bar.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleOptionFocusRect>

#include <cmath>
#include <limits>

namespace rt {

namespace {

// A line of the log is at most an int of characters; its width is cut there too.
int clampedWidth(double width) {
    return static_cast<int>(std::min(std::ceil(width), double(std::numeric_limits<int>::max())));
}

// One row of text, as a single-line label shows it: breaks and tabs become blanks.
QString singleLine(QString text) {
    for (QChar& c : text)
        if (c == u'\n' || c == u'\r' || c == u'\t' || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = u' ';
    return text;
}

// The scroll area lays its bars out again on every range change, a turn later, and
// that raises both bars and repaints them with what lies beneath: at one line per
// turn, most of what a line cost. Only a bar that comes or goes needs that layout.
// A range that keeps the value in it and the bar as needed as before is set quietly.
void setMaximum(QScrollBar* bar, int maximum) {
    const bool neededBefore = bar->maximum() > bar->minimum();
    const bool neededAfter = maximum > 0;
    const QSignalBlocker quiet(
        neededBefore == neededAfter && bar->minimum() == 0 && bar->value() <= maximum ? bar
                                                                                      : nullptr);
    bar->setRange(0, maximum);
}

} // namespace

LineListView::LineListView(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setVerticalScrollBar(new SteadyScrollBar(Qt::Vertical));
    setHorizontalScrollBar(new SteadyScrollBar(Qt::Horizontal));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    installLineListAccessibility();
    takeFont();
}

void LineListView::appendLine(const QString& line) {
    // A scroll bar counts in an int: that is the log's capacity.
    if (count() == std::numeric_limits<int>::max())
        throw hosting::RuntimeError(QStringLiteral("Out of memory"));
    lines_.append(line);
    const int row = count() - 1;
    const int width = lineWidth(line);
    if (width > widest_)
        widest_ = width;
    // A scroll bar's range change posts an event to its scroll area each time: set
    // per line, a million lines left a million events queued, a heap full of them and
    // a long catch-up. The bars follow once per turn of the event loop instead.
    if (!scrollBarsPending_) {
        scrollBarsPending_ = true;
        QMetaObject::invokeMethod(this, &LineListView::updateScrollBars, Qt::QueuedConnection);
    }
    updateRow(row);
    if (QAccessible::isActive()) {
        QAccessibleEvent added(this, QAccessible::ObjectCreated);
        added.setChild(row);
        QAccessible::updateAccessibility(&added);
    }
}

void LineListView::setCurrentRow(std::optional<int> row) {
    if (row && (*row < 0 || *row >= count()))
        row.reset();
    if (row == current_)
        return;
    const std::optional<int> old = current_;
    current_ = row;
    if (old)
        updateRow(*old);
    if (current_) {
        updateRow(*current_);
        scrollToRow(*current_);
    }
    if (current_ && QAccessible::isActive()) {
        QAccessibleEvent selection(this, QAccessible::Selection);
        selection.setChild(*current_);
        QAccessible::updateAccessibility(&selection);
        if (hasFocus()) {
            QAccessibleEvent focus(this, QAccessible::Focus);
            focus.setChild(*current_);
            QAccessible::updateAccessibility(&focus);
        }
    }
}

int LineListView::firstVisibleRow() const {
    return verticalScrollBar()->value();
}

QRect LineListView::rowRect(int row) const {
    const int height = rowHeight();
    return QRect(-horizontalScrollBar()->value(), (row - firstVisibleRow()) * height,
                 std::max(viewport()->width(), widest_ + 2 * TextMargin), height);
}

std::optional<int> LineListView::rowAt(QPoint point) const {
    if (point.y() < 0 || !viewport()->rect().contains(point))
        return std::nullopt;
    const int row = firstVisibleRow() + point.y() / rowHeight();
    if (row >= count())
        return std::nullopt;
    return row;
}

void LineListView::paintEvent(QPaintEvent* event) {
    if (count() == 0)
        return;
    QPainter painter(viewport());
    const QRect exposed = event->rect();
    const QPalette& palette = this->palette();
    const int first = firstVisibleRow();
    const int from = first + std::max(exposed.top(), 0) / rowHeight();
    const int to = std::min(first + exposed.bottom() / rowHeight(), count() - 1);
    for (int row = from; row <= to; ++row) {
        const QRect r = rowRect(row);
        const bool selected = current_ == row;
        if (selected)
            painter.fillRect(r, palette.brush(QPalette::Highlight));
        painter.setPen(palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        // Drawn whole at its natural width: the scroll bar brings the end into view.
        painter.drawStaticText(QPointF(r.left() + TextMargin, r.top() + textTop()), shapedRow(row));
        if (selected && hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = r.intersected(viewport()->rect());
            focus.backgroundColor = palette.color(QPalette::Highlight);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }
}

void LineListView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void LineListView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
        if (const auto row = rowAt(event->position().toPoint())) {
            // Control and a click on the selected row clears the selection, as in a list view.
            if (event->modifiers() & Qt::ControlModifier && current_ == row)
                setCurrentRow(std::nullopt);
            else
                setCurrentRow(row);
        }
        event->accept();
        return;
    }
    QAbstractScrollArea::mousePressEvent(event);
}

void LineListView::keyPressEvent(QKeyEvent* event) {
    if (count() == 0) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    const int page = std::max(viewport()->height() / rowHeight(), 1);
    const int current = current_.value_or(-1);
    std::optional<int> target;
    switch (event->key()) {
    case Qt::Key_Up:
        target = std::max(current - 1, 0);
        break;
    case Qt::Key_Down:
        target = std::min(current + 1, count() - 1);
        break;
    case Qt::Key_PageUp:
        target = std::max(current - page, 0);
        break;
    case Qt::Key_PageDown:
        target = std::min(std::max(current, 0) + page, count() - 1);
        break;
    case Qt::Key_Home:
        target = 0;
        break;
    case Qt::Key_End:
        target = count() - 1;
        break;
    case Qt::Key_Left:
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        event->accept();
        return;
    case Qt::Key_Right:
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        event->accept();
        return;
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
    setCurrentRow(target);
}

void LineListView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    if (current_)
        updateRow(*current_);
}

void LineListView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    if (current_)
        updateRow(*current_);
}

void LineListView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        shapedRows_.clear();
    if (event->type() == QEvent::FontChange) {
        takeFont();
        // Every line is measured again, once: fonts change rarely, lines often.
        widest_ = 0;
        for (std::size_t row = 0; row < lines_.size(); ++row)
            widest_ = std::max(widest_, lineWidth(lines_.at(row)));
        updateScrollBars();
        viewport()->update();
    }
}

void LineListView::scrollContentsBy(int dx, int dy) {
    // The vertical bar counts rows, the horizontal one pixels.
    viewport()->scroll(dx, dy * rowHeight());
}

void LineListView::takeFont() {
    shapedRows_.clear();
    rowHeight_ = 0;
    advancesTaken_ = false;
}

int LineListView::rowHeight() const {
    if (rowHeight_ == 0)
        measureRows();
    return rowHeight_;
}

qreal LineListView::textTop() const {
    if (rowHeight_ == 0)
        measureRows();
    return textTop_;
}

void LineListView::measureRows() const {
    const QFontMetricsF metrics(font());
    rowHeight_ = std::max(1, static_cast<int>(std::ceil(metrics.height())) + 2);
    textTop_ = (rowHeight_ - metrics.height()) / 2;
}

void LineListView::takeAdvances() {
    const QFontMetricsF metrics(font());
    for (std::size_t c = 0; c < latinAdvance_.size(); ++c)
        latinAdvance_[c] = float(metrics.horizontalAdvance(QChar(char16_t(c))));
    advancesTaken_ = true;
}

int LineListView::lineWidth(QStringView line) {
    if (!advancesTaken_)
        takeAdvances();
    double sum = 0;
    for (const QChar c : line) {
        if (c.unicode() >= latinAdvance_.size())
            return clampedWidth(QFontMetricsF(font()).horizontalAdvance(line.toString()));
        sum += latinAdvance_[c.unicode()];
    }
    return clampedWidth(sum);
}

void LineListView::updateScrollBars() {
    scrollBarsPending_ = false;
    const QSize room = viewport()->size();
    // An empty log scrolls nowhere: its steps by rows wait for its first line, and
    // with them the measuring of its font.
    const bool byRows = count() > 0 || rowStepsSet_;
    rowStepsSet_ = byRows;
    const int fullRows = byRows ? std::max(room.height() / rowHeight(), 1) : 1;
    QScrollBar* vertical = verticalScrollBar();
    setMaximum(vertical, std::max(count() - fullRows, 0));
    if (byRows)
        vertical->setPageStep(fullRows);
    vertical->setSingleStep(1);
    QScrollBar* horizontal = horizontalScrollBar();
    const int contentWidth = widest_ > std::numeric_limits<int>::max() - 2 * TextMargin
                                 ? std::numeric_limits<int>::max()
                                 : widest_ + 2 * TextMargin;
    setMaximum(horizontal, std::max(contentWidth - room.width(), 0));
    horizontal->setPageStep(std::max(room.width(), 1));
    if (byRows)
        horizontal->setSingleStep(std::max(rowHeight(), 1));
}

void LineListView::updateRow(int row) {
    const int first = firstVisibleRow();
    if (row < first || row > first + viewport()->height() / rowHeight())
        return;
    viewport()->update(rowRect(row).intersected(viewport()->rect()));
}

void LineListView::scrollToRow(int row) {
    const int first = firstVisibleRow();
    const int fullRows = std::max(viewport()->height() / rowHeight(), 1);
    if (row < first)
        verticalScrollBar()->setValue(row);
    else if (row >= first + fullRows)
        verticalScrollBar()->setValue(row - fullRows + 1);
}

const QStaticText& LineListView::shapedRow(int row) {
    if (const QStaticText* shaped = shapedRows_.object(row))
        return *shaped;
    // Room for the rows in view twice over, so that scrolling back finds them shaped.
    shapedRows_.setMaxCost(std::max(2 * (viewport()->height() / rowHeight() + 1), 64));
    auto* shaped = new QStaticText(singleLine(line(row)));
    // The log's lines are whatever a component reported: never markup.
    shaped->setTextFormat(Qt::PlainText);
    QTextOption option(Qt::AlignLeft);
    option.setTextDirection(layoutDirection());
    option.setWrapMode(QTextOption::NoWrap);
    shaped->setTextOption(option);
    shaped->prepare(QTransform(), font());
    shapedRows_.insert(row, shaped);
    return *shaped;
}

} // namespace rt
