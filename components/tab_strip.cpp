#include "components/tab_strip.h"

#include "hosting/container_members.h"

namespace components {

using rt::Variant;
namespace Id = TabStripId;

std::int32_t TabStrip::TabCount() {
    return object_->get(Id::TabCount).toInt32();
}

QString TabStrip::TabKey(std::int32_t index) {
    return object_->get(Id::TabKey, {Variant::i4(index)}).toText();
}

QString TabStrip::TabKeyByRef(std::int32_t index) {
    Variant argument = Variant::i4(index);
    return object_->get(Id::TabKey, {Variant::byRef(argument)}).toText();
}

std::int32_t TabStrip::TabItemData(std::int32_t index) {
    return object_->get(Id::TabItemData, {Variant::i4(index)}).toInt32();
}

std::int32_t TabStrip::TabIcon(std::int32_t index) {
    return object_->get(Id::TabIcon, {Variant::i4(index)}).toInt32();
}

QString TabStrip::TabText(std::int32_t index) {
    return object_->get(Id::TabText, {Variant::i4(index)}).toText();
}

std::int32_t TabStrip::ClientHeight() {
    return object_->get(Id::ClientHeight).toInt32();
}
std::int32_t TabStrip::ClientWidth() {
    return object_->get(Id::ClientWidth).toInt32();
}
std::int32_t TabStrip::ClientTop() {
    return object_->get(Id::ClientTop).toInt32();
}
std::int32_t TabStrip::ClientLeft() {
    return object_->get(Id::ClientLeft).toInt32();
}
std::int32_t TabStrip::SelectedTab() {
    return object_->get(Id::SelectedTab).toInt32();
}

void TabStrip::setImageList(std::shared_ptr<rt::Dispatch> imageList) {
    object_->put(Id::ImageList, Variant::object(std::move(imageList)));
}

void TabStrip::putBool(rt::DispId id, bool value) {
    object_->put(id, Variant::boolean(value));
}

bool TabStrip::MultiLine() {
    return object_->get(Id::MultiLine).toBool();
}
void TabStrip::setMultiLine(bool value) {
    putBool(Id::MultiLine, value);
}
bool TabStrip::FlatButtons() {
    return object_->get(Id::FlatButtons).toBool();
}
void TabStrip::setFlatButtons(bool value) {
    putBool(Id::FlatButtons, value);
}
bool TabStrip::Buttons() {
    return object_->get(Id::Buttons).toBool();
}
void TabStrip::setButtons(bool value) {
    putBool(Id::Buttons, value);
}
bool TabStrip::HotTrack() {
    return object_->get(Id::HotTrack).toBool();
}
void TabStrip::setHotTrack(bool value) {
    putBool(Id::HotTrack, value);
}
bool TabStrip::FlatSeparators() {
    return object_->get(Id::FlatSeparators).toBool();
}
void TabStrip::setFlatSeparators(bool value) {
    putBool(Id::FlatSeparators, value);
}
std::int32_t TabStrip::Align() {
    return object_->get(Id::Align).toInt32();
}
void TabStrip::setAlign(std::int32_t value) {
    object_->put(Id::Align, Variant::i4(value));
}

void TabStrip::AddTab(const QString& caption, std::int32_t image, std::int16_t insertBefore,
                      const QString& key, std::int32_t itemData) {
    object_->call(Id::AddTab,
                  {Variant::text(caption), Variant::i4(image), Variant::i2(insertBefore),
                   Variant::text(key), Variant::i4(itemData)});
}

namespace {

// Caption and key go by reference: each reference points at a variant that lives for
// the call and holds the caller's text.
void addTabByReference(rt::Dispatch& object, const QString& caption, std::int32_t image,
                       const Variant& insertBefore, const QString& key) {
    Variant captionValue = Variant::text(caption);
    Variant keyValue = Variant::text(key);
    object.call(Id::AddTab, {Variant::byRef(captionValue), Variant::i4(image), insertBefore,
                             Variant::byRef(keyValue)});
}

} // namespace

void TabStrip::AddTabByRef(const QString& caption, std::int32_t image, std::int16_t insertBefore,
                           const QString& key) {
    addTabByReference(*object_, caption, image, Variant::i2(insertBefore), key);
}

void TabStrip::AddTabByRef(const QString& caption, std::int32_t image, const QString& insertBefore,
                           const QString& key) {
    addTabByReference(*object_, caption, image, Variant::text(insertBefore), key);
}

void TabStrip::RemoveTab(const QString& which) {
    object_->call(Id::RemoveTab, {Variant::text(which)});
}

void TabStrip::ClearTabs() {
    object_->call(Id::ClearTabs);
}
void TabStrip::Rebuild() {
    object_->call(Id::Rebuild);
}

float TabStrip::Left() {
    return object_->get(rt::ContainerMember::Left).toFloat();
}
float TabStrip::Top() {
    return object_->get(rt::ContainerMember::Top).toFloat();
}

void TabStrip::Move(float left, float top, float width, float height) {
    object_->call(rt::ContainerMember::Move,
                  {Variant::r4(left), Variant::r4(top), Variant::r4(width), Variant::r4(height)});
}

} // namespace components
