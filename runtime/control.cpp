#include "runtime/control.h"

#include "hosting/runtime_error.h"
#include "runtime/form.h"
#include "runtime/twips.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QTextDocument>

#include <cmath>

namespace rt {

namespace {

// What a label shows of a caption: a single ampersand marks the access key and is not
// drawn, a doubled one stands for itself.
QString withoutAccessMarks(const QString& caption) {
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

} // namespace

Control::Control(Form& form, const ControlDescription& description, Control* container,
                 QWidget* widget)
    : form_(form), name_(description.name), kind_(description.kind), container_(container),
      left_(static_cast<float>(description.left)), top_(static_cast<float>(description.top)),
      width_(static_cast<float>(description.width)),
      height_(static_cast<float>(description.height)), visible_(description.visible),
      enabled_(description.enabled), caption_(description.caption) {
    if (widget)
        attachWidget(widget, description);
}

Control::~Control() {
    delete widget_.data();
}

QWidget* Control::parentFor(Form& form, Control* container) {
    if (!container)
        return form.window();
    if (auto* panel = dynamic_cast<Panel*>(container))
        return panel->inner();
    if (auto* frame = dynamic_cast<Frame*>(container))
        return frame->inner();
    throw hosting::RuntimeError(
        QStringLiteral("'%1' cannot hold other controls").arg(container->name()));
}

void Control::attachWidget(QWidget* widget, const ControlDescription& description) {
    widget_ = widget;
    QWidget* parent = parentFor(form_, container_);
    if (widget->parentWidget() != parent)
        widget->setParent(parent);
    widget->setObjectName(name_);
    if (description.font)
        widget->setFont(hosting::toQFont(*description.font));
    applyCaption();
    // Assistive technology names a control by its caption, or by the name its
    // description gives a control without one.
    const QString accessibleName = description.accessibleName.isEmpty()
                                       ? withoutAccessMarks(caption_)
                                       : description.accessibleName;
    if (!accessibleName.isEmpty())
        widget->setAccessibleName(accessibleName);
    applyGeometry();
    widget->setEnabled(enabled_);
    widget->setVisible(visible_);
}

void Control::applyGeometry() {
    if (widget_)
        widget_->setGeometry(twipsToPixels(left_), twipsToPixels(top_), twipsToPixels(width_),
                             twipsToPixels(height_));
}

void Control::move(float left, float top, float width, float height) {
    // NaN fails every comparison, so it is refused along with negative sizes.
    if (!(width >= 0) || !(height >= 0) || !std::isfinite(left) || !std::isfinite(top) ||
        !std::isfinite(width) || !std::isfinite(height))
        throw hosting::RuntimeError(QStringLiteral("Invalid property value"));
    const bool resized = width != width_ || height != height_;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    applyGeometry();
    if (resized)
        sizeChanged();
}

void Control::setVisible(bool visible) {
    visible_ = visible;
    if (widget_)
        widget_->setVisible(visible);
}

bool Control::enabled() const {
    return enabled_;
}

void Control::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (widget_)
        widget_->setEnabled(enabled);
}

QString Control::caption() const {
    return caption_;
}

void Control::setCaption(const QString& caption) {
    caption_ = caption;
    applyCaption();
}

void Control::setToolTip(const QString& text) {
    toolTip_ = text;
    // QToolTip guesses at markup; text that looks like it is escaped into a paragraph.
    if (widget_)
        widget_->setToolTip(Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text) : text);
}

void Control::applyCaption() {
    // Buttons and group boxes follow the same ampersand rules as our captions, so Qt's
    // mnemonics give the access keys; a label needs none, it only hides the marks.
    if (auto* button = qobject_cast<QAbstractButton*>(widget_))
        button->setText(caption_);
    else if (auto* group = qobject_cast<QGroupBox*>(widget_))
        group->setTitle(caption_);
    else if (auto* label = qobject_cast<QLabel*>(widget_))
        label->setText(withoutAccessMarks(caption_));
}

} // namespace rt
