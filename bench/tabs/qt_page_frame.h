#pragma once

#include <QTabBar>
#include <QWidget>

namespace bench {

// The page frame beside Qt's bar, drawn as a tab widget draws it. Our strip paints its
// page frame too, so the two sides of a paint figure do the same work.
class PageFrame final : public QWidget {
public:
    PageFrame(QTabBar::Shape shape, QWidget* parent) : QWidget(parent), shape_(shape) {}

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QTabBar::Shape shape_;
};

} // namespace bench
