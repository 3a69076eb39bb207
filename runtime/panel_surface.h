#pragma once

#include <QWidget>

namespace rt {

// The inner area of a panel, where its children lie. It paints the focus mark, since
// it covers everything of the panel but the border.
class PanelSurface final : public QWidget {
public:
    explicit PanelSurface(QWidget* panel);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace rt
