#pragma once

#include <QCheckBox>

namespace rt {

// A check box that code may set to grayed but that the user only toggles between
// unchecked and checked; a grayed box becomes checked.
class CheckBoxWidget final : public QCheckBox {
public:
    explicit CheckBoxWidget(QWidget* parent);

protected:
    void nextCheckState() override;
};

} // namespace rt
