#include "runtime/control.h"

#include "hosting/runtime_error.h"
#include "runtime/line_list_model.h"

#include <QListView>

namespace rt {

struct ListBox::Model {
    LineListModel lines;
};

namespace {

QListView* makeView(QWidget* parent) {
    auto* view = new QListView(parent);
    // Uniform rows let the view lay out millions of lines without asking each one.
    view->setUniformItemSizes(true);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return view;
}

} // namespace

ListBox::ListBox(Form& form, const ControlDescription& description, Control* container)
    : Control(form, description, container, makeView(parentFor(form, container))),
      model_(std::make_unique<Model>()) {
    static_cast<QListView*>(widget())->setModel(&model_->lines);
}

ListBox::~ListBox() {
    // The view goes before the model it shows.
    delete widget();
}

void ListBox::addItem(const QString& text) {
    model_->lines.append(text);
}

int ListBox::listCount() const {
    return model_->lines.count();
}

QString ListBox::list(int index) const {
    if (index < 0 || index >= listCount())
        throw RuntimeError(QStringLiteral("Invalid property array index"));
    return model_->lines.line(index);
}

} // namespace rt
