/*
 * Turns typed calls into late-bound calls on the hosted strip. Arguments are packed into variants
 * and go through get, put or call, which choose the kind of invocation and hand it to
 * invokeMember; a read then converts the variant that comes back. Nothing is cached here, so the
 * shared component handle is the only state and a read after a change asks the component again.
 */
#include "components/tab_strip.h"

#include "hosting/container_members.h"

namespace components {

using hosting::Variant;
namespace Id = TabStripId;

namespace {

// The members the hosting window answers for the strip are named in errors as the
// strip's own are.
std::span<const hosting::ContractMember> membersOf(hosting::DispId id) {
    // The container's table is searched first, so an id found there takes its name from it. An id
    // in neither table falls through to the strip's table, where the lookup fails too and the
    // error shows the number instead: id 42 reads as TabStrip.0x0000002a.
    if (hosting::findMember(hosting::ContainerMembers, id))
        return hosting::ContainerMembers;
    return hosting::TabStripMembers;
}

} // namespace

Variant TabStrip::get(hosting::DispId id, std::initializer_list<Variant> args) {
    // The span only borrows the list's array, which lives until the caller's full expression ends
    // and so outlasts the call. The conversion in the caller runs after invokeMember has returned,
    // so a failed conversion is not reworded with the member's name.
    return invokeMember(*object_, "TabStrip", membersOf(id), id, hosting::InvokeKind::PropertyGet,
                        std::span<const Variant>(args.begin(), args.size()));
}

void TabStrip::put(hosting::DispId id, const Variant& value) {
    // The value is passed as a span of one over the caller's own variant, without a copy. The
    // result is dropped, yet a component that answers a put with a reference still fails in
    // invokeMember.
    invokeMember(*object_, "TabStrip", membersOf(id), id, hosting::InvokeKind::PropertyPut,
                 std::span<const Variant>(&value, 1));
}

void TabStrip::call(hosting::DispId id, std::initializer_list<Variant> args) {
    invokeMember(*object_, "TabStrip", membersOf(id), id, hosting::InvokeKind::Method,
                 std::span<const Variant>(args.begin(), args.size()));
}

std::int32_t TabStrip::TabCount() {
    return get(Id::TabCount).toInt32();
}

QString TabStrip::TabKey(std::int32_t index) {
    return get(Id::TabKey, {Variant::i4(index)}).toText();
}

QString TabStrip::TabKeyByRef(std::int32_t index) {
    // A named variant is needed because the reference points at it, and it must live until the
    // call returns.
    Variant argument = Variant::i4(index);
    return get(Id::TabKey, {Variant::byRef(argument)}).toText();
}

std::int32_t TabStrip::TabItemData(std::int32_t index) {
    return get(Id::TabItemData, {Variant::i4(index)}).toInt32();
}

std::int32_t TabStrip::TabIcon(std::int32_t index) {
    return get(Id::TabIcon, {Variant::i4(index)}).toInt32();
}

QString TabStrip::TabText(std::int32_t index) {
    return get(Id::TabText, {Variant::i4(index)}).toText();
}

std::int32_t TabStrip::ClientHeight() {
    return get(Id::ClientHeight).toInt32();
}
std::int32_t TabStrip::ClientWidth() {
    return get(Id::ClientWidth).toInt32();
}
std::int32_t TabStrip::ClientTop() {
    return get(Id::ClientTop).toInt32();
}
std::int32_t TabStrip::ClientLeft() {
    return get(Id::ClientLeft).toInt32();
}
std::int32_t TabStrip::SelectedTab() {
    return get(Id::SelectedTab).toInt32();
}

void TabStrip::setImageList(std::shared_ptr<hosting::Dispatch> imageList) {
    put(Id::ImageList, Variant::object(std::move(imageList)));
}

void TabStrip::putBool(hosting::DispId id, bool value) {
    // Sent as a Boolean variant, not as a number, so the component receives the type that the
    // getters' toBool reads back.
    put(id, Variant::boolean(value));
}

bool TabStrip::MultiLine() {
    return get(Id::MultiLine).toBool();
}
void TabStrip::setMultiLine(bool value) {
    putBool(Id::MultiLine, value);
}
bool TabStrip::FlatButtons() {
    return get(Id::FlatButtons).toBool();
}
void TabStrip::setFlatButtons(bool value) {
    putBool(Id::FlatButtons, value);
}
bool TabStrip::Buttons() {
    return get(Id::Buttons).toBool();
}
void TabStrip::setButtons(bool value) {
    putBool(Id::Buttons, value);
}
bool TabStrip::HotTrack() {
    return get(Id::HotTrack).toBool();
}
void TabStrip::setHotTrack(bool value) {
    putBool(Id::HotTrack, value);
}
bool TabStrip::FlatSeparators() {
    return get(Id::FlatSeparators).toBool();
}
void TabStrip::setFlatSeparators(bool value) {
    putBool(Id::FlatSeparators, value);
}
std::int32_t TabStrip::Align() {
    return get(Id::Align).toInt32();
}
void TabStrip::setAlign(std::int32_t value) {
    put(Id::Align, Variant::i4(value));
}

void TabStrip::AddTab(const QString& caption, std::int32_t image, std::int16_t insertBefore,
                      const QString& key, std::int32_t itemData) {
    // Arguments are matched by position, so this order is part of the call. The insert position
    // travels as a 16-bit number, while the image and the item data are 32-bit.
    call(Id::AddTab, {Variant::text(caption), Variant::i4(image), Variant::i2(insertBefore),
                      Variant::text(key), Variant::i4(itemData)});
}

// Caption and key go by reference: each reference points at a variant that lives for
// the call and holds the caller's text.
void TabStrip::addTabByReference(const QString& caption, std::int32_t image,
                                 const Variant& insertBefore, const QString& key) {
    Variant captionValue = Variant::text(caption);
    Variant keyValue = Variant::text(key);
    // Only four arguments are sent, so the component sees a shorter call than AddTab makes.
    // insertBefore keeps the variant type its overload chose.
    call(Id::AddTab, {Variant::byRef(captionValue), Variant::i4(image), insertBefore,
                      Variant::byRef(keyValue)});
}

void TabStrip::AddTabByRef(const QString& caption, std::int32_t image, std::int16_t insertBefore,
                           const QString& key) {
    addTabByReference(caption, image, Variant::i2(insertBefore), key);
}

void TabStrip::AddTabByRef(const QString& caption, std::int32_t image, const QString& insertBefore,
                           const QString& key) {
    // A text of digits stays text: "3" arrives as a string here, whereas the overload above sends
    // 3 as a 16-bit number.
    addTabByReference(caption, image, Variant::text(insertBefore), key);
}

void TabStrip::RemoveTab(const QString& which) {
    // The tab is always named by a text variant, even when the text looks like an index.
    call(Id::RemoveTab, {Variant::text(which)});
}

void TabStrip::ClearTabs() {
    call(Id::ClearTabs);
}
void TabStrip::Rebuild() {
    call(Id::Rebuild);
}

float TabStrip::Left() {
    return get(hosting::ContainerMember::Left).toFloat();
}
float TabStrip::Top() {
    return get(hosting::ContainerMember::Top).toFloat();
}

void TabStrip::Move(float left, float top, float width, float height) {
    call(hosting::ContainerMember::Move,
         {Variant::r4(left), Variant::r4(top), Variant::r4(width), Variant::r4(height)});
}

} // namespace components
