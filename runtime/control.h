#pragma once

#include "runtime/form_description.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

class QWidget;

namespace rt {

class Form;

using Handler = std::function<void()>;

// A control of a window, placed in twips in its container's scale (15 twips to one
// device-independent pixel). The stored twips are what reads give back; the widget
// takes the nearest whole pixel.
class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const QString& name() const { return name_; }
    ControlKind kind() const { return kind_; }
    Form& form() const { return form_; }
    // The control it lies in; null for a control placed on the window itself.
    Control* container() const { return container_; }
    QWidget* widget() const { return widget_; }

    float left() const { return left_; }
    float top() const { return top_; }
    float width() const { return width_; }
    float height() const { return height_; }
    // A negative width or height is refused with RuntimeError("Invalid property value")
    // and changes nothing; 0 is accepted.
    virtual void move(float left, float top, float width, float height);

    // The control's own Visible setting, not whether it shows right now.
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    bool enabled() const;
    void setEnabled(bool enabled);
    QString caption() const;
    void setCaption(const QString& caption);
    // Shown as plain text, whatever it holds; empty removes the tip.
    QString toolTip() const { return toolTip_; }
    void setToolTip(const QString& text);

protected:
    // A null widget is attached later, with attachWidget (a hosted component makes its own).
    Control(Form& form, const ControlDescription& description, Control* container, QWidget* widget);
    // Called after a move changed the size, in twips.
    virtual void sizeChanged() {}

    // Where a control in the given container puts its widget.
    static QWidget* parentFor(Form& form, Control* container);
    // Names, places and sets up the widget from the description.
    void attachWidget(QWidget* widget, const ControlDescription& description);
    // Forgets the widget without deleting it: it belongs to someone else.
    void detachWidget() { widget_ = nullptr; }
    void applyGeometry();

private:
    void applyCaption();

    Form& form_;
    QString name_;
    ControlKind kind_;
    Control* container_;
    QPointer<QWidget> widget_;
    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    QString caption_;
    QString toolTip_;
};

class Panel final : public Control {
public:
    Panel(Form& form, const ControlDescription& description, Control* container);
    // 0: none; 1: fixed single.
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);
    // The inner area, inside the border, in twips.
    float scaleWidth() const;
    float scaleHeight() const;
    // Raised at once, inside the move, whenever the size changes, hidden or not.
    void onResize(Handler handler) { resize_ = std::move(handler); }
    // Where the panel's children go.
    QWidget* inner() const;

protected:
    void sizeChanged() override;

private:
    int borderStyle_ = 1;
    Handler resize_;
};

class Frame final : public Control {
public:
    Frame(Form& form, const ControlDescription& description, Control* container);
    QWidget* inner() const;
};

class Label final : public Control {
public:
    Label(Form& form, const ControlDescription& description, Control* container);
};

class CommandButton final : public Control {
public:
    CommandButton(Form& form, const ControlDescription& description, Control* container);
    void onClick(Handler handler) { click_ = std::move(handler); }
    // As if the user pressed it.
    void click();

private:
    Handler click_;
};

class CheckBox final : public Control {
public:
    CheckBox(Form& form, const ControlDescription& description, Control* container);
    // 0 unchecked, 1 checked, 2 grayed. Other values are refused with RuntimeError.
    std::int16_t value() const { return value_; }
    // Raises the click event at once when the value changes.
    void setValue(std::int16_t value);
    // Raised whenever the value changes, by the user or by code.
    void onClick(Handler handler) { click_ = std::move(handler); }

private:
    void clickedByUser();

    std::int16_t value_ = 0;
    Handler click_;
};

class DropDownList final : public Control {
public:
    DropDownList(Form& form, const ControlDescription& description, Control* container);
    void addItem(const QString& text);
    int listCount() const;
    QString list(int index) const;
    // -1: no entry selected. An index outside -1 .. count-1 is refused with RuntimeError.
    std::int16_t listIndex() const;
    void setListIndex(std::int16_t index);
};

class LineListView;

// The event log's list box: lines are only ever added, at the end.
class ListBox final : public Control {
public:
    ListBox(Form& form, const ControlDescription& description, Control* container);
    ~ListBox() override;
    void addItem(const QString& text);
    int listCount() const;
    QString list(int index) const;

private:
    LineListView& view() const;
};

} // namespace rt
