#pragma once

#include <QWidget>

namespace rt {

// The inner area of a panel, where its children lie. It marks nothing when the panel
// has the focus: a plain container on the desktop shows no focus of its own.
class PanelSurface final : public QWidget {
public:
    explicit PanelSurface(QWidget* panel);
};

} // namespace rt
