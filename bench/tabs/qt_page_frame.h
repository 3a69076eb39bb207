#pragma once

#include <QIcon>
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

// Qt's bar set as the benches compare it with our strip: scroll buttons on, tabs at
// their own width with whole captions, 16-pixel icons.
void setUpQtTabBar(QTabBar& bar);

// The icon of the tab at `index`, from the same images our strip gets; made once.
const QIcon& qtTabIcon(int index);

} // namespace bench
