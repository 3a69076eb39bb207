#pragma once

#include <QRect>
#include <QScrollBar>
#include <QStyle>

namespace rt {

// A scroll bar that repaints only when what it shows changes. A growing list moves
// its range with every line, but past a few screens the handle keeps its least
// length and its place, and the bar looks the same: it was repainted on each line,
// with the widgets beneath it. It fills its own background, as the window beneath it
// would, so a repaint of the bar stops at the bar.
class SteadyScrollBar final : public QScrollBar {
    Q_OBJECT
public:
    explicit SteadyScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // What the style draws from the range: the handle, and the ends it has reached.
    struct Look {
        QRect handle;
        bool atStart = false;
        bool atEnd = false;
        bool operator==(const Look&) const = default;
    };
    Look look() const;
    QRect subControlRect(QStyle::SubControl part) const;

    // What the last paint drew; until the first, nothing is known to be shown.
    Look shown_;
    bool shownKnown_ = false;
};

} // namespace rt
