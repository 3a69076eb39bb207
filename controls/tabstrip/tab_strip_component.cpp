/*
 * Turns a host's calls by dispatch id into changes to a tab model and its widget, and turns what
 * the user does on the widget into events for the host. A call enters through invoke, which checks
 * its kind and argument count, then reads or changes the model, the written style or the attached
 * pictures. Tab changes end in tabsChanged so that the widget follows the model, while style
 * changes wait in written_ until Rebuild hands them over. Clicks and keys come back through
 * callbacks set in the constructor. The host counts tabs from 1 and the model from 0, so indexes
 * are converted here.
 */
#include "tabstrip/tab_strip_component.h"

#include "hosting/tab_strip_contract.h"
#include "tabstrip/tab_strip_widget.h"

#include "hosting/runtime_error.h"
#include "hosting/twips.h"

#include <cmath>

namespace controls {

namespace {

// The empty text for an id that names no member.
QString memberName(hosting::DispId id) {
    const hosting::ContractMember* member = hosting::findMember(hosting::TabStripMembers, id);
    return member ? QLatin1String(member->name) : QString();
}

bool cancelled(const hosting::Variant& flag) {
    try {
        return flag.toBool();
    } catch (const std::exception&) {
        // A handler that leaves something other than a truth value has not cancelled.
        return false;
    }
}

// Decides how namedTab reads its argument: a number is a position, so the number 2 means the
// second tab, while the text "2" is looked up as a name.
bool isNumber(hosting::VarType type) {
    return type == hosting::VarType::I2 || type == hosting::VarType::I4 ||
           type == hosting::VarType::R4 || type == hosting::VarType::R8;
}

} // namespace

std::shared_ptr<hosting::Component>
TabStripComponent::create(const hosting::StoredSettings& settings,
                          const hosting::ComponentSite& site) {
    // The stored settings are parsed before anything is constructed, so a bad setting throws while
    // no widget exists yet.
    return std::make_shared<TabStripComponent>(
        hosting::TabStripSettings::fromStored(QStringLiteral("Tab strip"), settings), site);
}

// model_ is declared before widget_ in the class, so it is already constructed when the widget
// receives it; keep that order.
TabStripComponent::TabStripComponent(const hosting::TabStripSettings& settings,
                                     const hosting::ComponentSite& site)
    : events_(site.events), widget_(new TabStripWidget(model_, site.parent)) {
    // Hot tracking is the one style member taken from the stored settings; the others keep the
    // defaults of TabStyle until the host sets them.
    written_.hotTrack = settings.hotTrack;
    // The callbacks hold a bare this. That holds because the component cannot be copied and its
    // destructor deletes the widget that calls them.
    widget_->setUserActions({
        .tabPressed = [this](int index) { clickTab(index); },
        .tabKeyed = [this](int index) { keyToTab(index); },
        .tabRightClicked = [this] { raise(hosting::TabStripEvent::TabRightClick, {}); },
    });
#ifdef PLANTED_BENIGN_BOLD_CAPTIONS
    QFont bold = hosting::toQFont(settings.font);
    bold.setBold(true);
    widget_->setFont(bold);
#elif !defined(PLANTED_FAULT_STORED_FONT_IGNORED)
    widget_->setFont(hosting::toQFont(settings.font));
#endif
    widget_->resize(settings.pixelSize);
#ifdef PLANTED_FAULT_STORED_HOT_TRACK_LATE
    widget_->setTabStyle({});
#else
    // Applied here so that the stored hot tracking shows from the start, without a call to
    // Rebuild.
    widget_->setTabStyle(written_);
#endif
    // Asked while painting, where nothing may be thrown: a picture that fails or cannot
    // be drawn leaves its tab without one.
    widget_->setImageSource([this](int index) {
#ifdef PLANTED_FAULT_IMAGE_INDEX_IGNORED
        index = 0;
#endif
#ifdef PLANTED_FAULT_IMAGE_INDEX_FROM_1
        --index;
#endif
        try {
            // pictures_ is looked up at each call, so an image list attached later is used without
            // setting this source again.
            return pictures_ ? hosting::drawablePicture(*pictures_, index) : QImage();
        } catch (...) {
            return QImage();
        }
    });
}

TabStripComponent::~TabStripComponent() {
    // The QPointer is null if the widget was destroyed first, for example along with its Qt
    // parent, and deleting null does nothing. The model still exists at this point, since members
    // are destroyed after this body.
    delete widget_.data();
}

QWidget* TabStripComponent::widget() const {
    return widget_;
}

TabStripWidget* TabStripComponent::stripWidget() const {
    return widget_;
}

hosting::Variant TabStripComponent::invoke(hosting::DispId id, hosting::InvokeKind kind,
                                           std::span<const hosting::Variant> args) {
    using namespace hosting::TabStripMember;
    const QString name = memberName(id);
    // An id outside the contract's table has no name, so it is refused before any argument is
    // looked at.
    if (name.isEmpty())
        hosting::throwUnknownMember(QStringLiteral("TabStrip"), id, kind);
    const hosting::MemberCall arguments(name, kind, args);
    switch (id) {
    case TabCount:
    case SelectedTab:
        arguments.expect(hosting::InvokeKind::PropertyGet, 0, 0);
        if (id == TabCount)
            return hosting::Variant::i4(model_.count());
        // The selection goes out counted from 1, which leaves 0 free to mean that no tab is
        // selected: model index 2 reads as 3.
        return hosting::Variant::i4(model_.selected() ? *model_.selected() + 1 : 0);
    case TabKey:
    case TabItemData:
    case TabIcon:
    case TabText:
        arguments.expect(hosting::InvokeKind::PropertyGet, 1, 1);
        return readTab(id, arguments);
    case ClientHeight:
    case ClientWidth:
    case ClientTop:
    case ClientLeft:
        arguments.expect(hosting::InvokeKind::PropertyGet, 0, 0);
        return readClient(id);
    case ImageList:
        return imageList(arguments);
    case MultiLine:
        return styleFlag(&TabStyle::multiLine, arguments);
    case FlatButtons:
        return styleFlag(&TabStyle::flatButtons, arguments);
    case Buttons:
        return styleFlag(&TabStyle::buttons, arguments);
    case HotTrack:
        return styleFlag(&TabStyle::hotTrack, arguments);
    case FlatSeparators:
        return styleFlag(&TabStyle::flatSeparators, arguments);
    case Align:
        return align(arguments);
    case AddTab:
        // The fifth argument, the item data, may be left out.
        arguments.expect(hosting::InvokeKind::Method, 4, 5);
        addTab(arguments);
        return {};
    case RemoveTab:
        arguments.expect(hosting::InvokeKind::Method, 1, 1);
        removeTab(arguments);
        return {};
    case ClearTabs:
        arguments.expect(hosting::InvokeKind::Method, 0, 0);
        model_.clear();
        tabsChanged();
        return {};
    case Rebuild:
        arguments.expect(hosting::InvokeKind::Method, 0, 0);
#ifdef PLANTED_FAULT_REBUILD_DROPS_PICTURES
        pictures_ = nullptr;
#endif
        // After construction, this is where the style members written so far reach the widget.
        if (widget_)
            widget_->setTabStyle(written_);
        tabsChanged();
        return {};
    default:
        // Reached by an id that the contract names but no case above handles.
        hosting::throwUnknownMember(QStringLiteral("TabStrip"), id, kind);
    }
}

hosting::Variant TabStripComponent::readTab(hosting::DispId id,
                                            const hosting::MemberCall& args) const {
    const std::int32_t index = args.whole(0, QStringLiteral("the tab index"));
    // Index 0 is what SelectedTab gives for an empty strip; reading it answers an
    // empty tab, so that the selected tab's key can be offered as a default even then.
    const bool emptyTab = index == 0 && model_.count() == 0;
    // With three tabs, 1 to 3 pass and 0 and 4 fail; with no tabs, 0 alone passes.
    if (!emptyTab && (index < 1 || index > model_.count()))
        args.fail(QStringLiteral("tab index %1 is out of range: the strip has %2")
                      .arg(QString::number(index), tabCountText(model_.count())));
    const Tab tab = emptyTab ? Tab{} : model_.at(index - 1);
    switch (id) {
    case hosting::TabStripMember::TabKey:
        return hosting::Variant::text(tab.key);
    case hosting::TabStripMember::TabItemData:
        return hosting::Variant::i4(tab.itemData);
    case hosting::TabStripMember::TabIcon:
        return hosting::Variant::i4(tab.imageIndex);
    // invoke sends four ids here, so what remains is TabText.
    default:
        return hosting::Variant::text(tab.caption);
    }
}

hosting::Variant TabStripComponent::readClient(hosting::DispId id) const {
    if (!widget_)
        throw hosting::RuntimeError(
            QStringLiteral("%1: the tab strip's window is gone").arg(memberName(id)));
    const QRect client = widget_->tabLayout().clientRect();
#ifdef PLANTED_FAULT_CLIENT_IN_THE_STRIPS_OWN_PLACE
    const QPoint origin = client.topLeft();
#else
    // The widget's own position is added so that left and top are measured in its parent: a strip
    // at (10, 20) whose client area starts at (4, 26) gives (14, 46), before the change to twips.
    const QPoint origin = widget_->pos() + client.topLeft();
#endif
    switch (id) {
    case hosting::TabStripMember::ClientHeight:
        return hosting::Variant::i4(client.height() * hosting::TwipsPerPixel);
    case hosting::TabStripMember::ClientWidth:
        return hosting::Variant::i4(client.width() * hosting::TwipsPerPixel);
    case hosting::TabStripMember::ClientTop:
        return hosting::Variant::i4(origin.y() * hosting::TwipsPerPixel);
    default:
        return hosting::Variant::i4(origin.x() * hosting::TwipsPerPixel);
    }
}

// The pointer to member picks the flag, so the five on/off style properties share this code. A get
// answers from written_, not from what the widget currently shows.
hosting::Variant TabStripComponent::styleFlag(bool TabStyle::*flag,
                                              const hosting::MemberCall& args) {
    args.expectProperty();
    if (args.kind() == hosting::InvokeKind::PropertyPut) {
        written_.*flag = args.boolean(0, QStringLiteral("the new value"));
        return {};
    }
    return hosting::Variant::boolean(written_.*flag);
}

hosting::Variant TabStripComponent::align(const hosting::MemberCall& args) {
    args.expectProperty();
    if (args.kind() == hosting::InvokeKind::PropertyPut) {
        const std::int32_t value = args.whole(0, QStringLiteral("the new value"));
        // Checked before the cast, which would otherwise accept a number that matches no TabAlign
        // value.
        if (value < 0 || value > 3)
            args.fail(QStringLiteral("%1 is not an alignment: use 0 (top), 1 (left), 2 (bottom) "
                                     "or 3 (right)")
                          .arg(value));
        written_.align = static_cast<TabAlign>(value);
        return {};
    }
    return hosting::Variant::i4(static_cast<std::int32_t>(written_.align));
}

hosting::Variant TabStripComponent::imageList(const hosting::MemberCall& args) {
    args.expectProperty();
    // Until a list has been attached, a get answers an empty variant.
    if (args.kind() == hosting::InvokeKind::PropertyGet)
        return imageListObject_ ? hosting::Variant::object(imageListObject_) : hosting::Variant();
    const hosting::Variant& value = args.at(0);
    if (value.type() != hosting::VarType::Object)
        args.fail(QStringLiteral("the new value must be an image list object, not %1")
                      .arg(value.typeName()));
    std::shared_ptr<hosting::Dispatch> object = value.toObject();
    // Any image list serves; one that offers no pictures leaves the tabs without.
    // Holding the object keeps its pictures alive for as long as tabs draw them.
    pictures_ = dynamic_cast<const hosting::ImageSource*>(object.get());
    imageListObject_ = std::move(object);
    if (widget_)
        widget_->imagesChanged();
    return {};
}

// An empty result means the end of the strip and nothing else; a name that cannot be resolved goes
// to args.fail instead.
std::optional<int> TabStripComponent::namedTab(const hosting::MemberCall& args, std::size_t index,
                                               const QString& what, bool endAllowed) const {
    const hosting::Variant& name = args.at(index);
    try {
        if (isNumber(name.type())) {
            const std::int32_t position = args.whole(index, what);
            // Tested before the position lookup, because -1 is no position. Where the end is not
            // allowed, -1 goes on to the lookup like any other number.
            if (position == -1 && endAllowed)
                return std::nullopt;
            return model_.indexOfPosition(position);
        }
        if (name.type() == hosting::VarType::Text)
            return model_.indexOfName(name.toText());
    } catch (const hosting::RuntimeError& error) {
        args.fail(error.description());
    }
    // Where the end is allowed the message reads "must be -1, a 1-based position or a key";
    // otherwise the "-1, " drops out.
    args.fail(QStringLiteral("%1 must be %2a 1-based position or a key, not %3")
                  .arg(what, endAllowed ? QStringLiteral("-1, ") : QString(), name.typeName()));
}

// Every argument is read before the model is touched, so a bad one leaves the tabs as they were.
void TabStripComponent::addTab(const hosting::MemberCall& args) {
    Tab tab;
    tab.caption = args.text(0, QStringLiteral("the caption"));
    tab.imageIndex = args.whole(1, QStringLiteral("the image index"));
    const std::optional<int> before =
        namedTab(args, 2, QStringLiteral("the tab to insert before"), true);
    tab.key = args.text(3, QStringLiteral("the key"));
    tab.itemData = args.count() > 4 ? args.whole(4, QStringLiteral("the item data")) : 0;
#ifdef PLANTED_FAULT_ITEM_DATA_IN_16_BITS
    tab.itemData = std::int16_t(tab.itemData);
#endif
    try {
        // An empty `before` stands for the -1 of the call and puts the tab at the end.
        model_.insert(std::move(tab), before);
    } catch (const hosting::RuntimeError& error) {
        args.fail(error.description());
    }
    tabsChanged();
}

void TabStripComponent::removeTab(const hosting::MemberCall& args) {
    const std::optional<int> index = namedTab(args, 0, QStringLiteral("the tab to remove"), false);
    // The dereference relies on passing false for endAllowed above, which rules out the empty
    // result.
    model_.remove(*index);
    tabsChanged();
}

void TabStripComponent::tabsChanged() {
    // The model can still be changed by the host after the widget is gone.
    if (widget_)
        widget_->tabsChanged();
}

void TabStripComponent::clickTab(int index) {
    if (index < 0 || index >= model_.count())
        return;
    // A handler may change the tabs or even delete the strip; the tab is found again
    // by its id afterwards rather than trusted to stay at its index. Deleting this
    // component deletes its widget, so a widget still alive vouches for both.
    const QPointer<TabStripWidget> alive(widget_);
    // If the tab at index 2 is clicked and the handler removes the first tab, BeforeClick has
    // named tab 3, the id is found again at index 1, and TabClick names tab 2.
    const std::uint64_t id = model_.at(index).id;
    hosting::Variant cancel = hosting::Variant::boolean(false);
#ifdef PLANTED_FAULT_EVENTS_NAME_TABS_FROM_0
    const int base = 0;
#else
    const int base = 1;
#endif
    // The handler writes its answer into the local `cancel`, which therefore has to outlive the
    // raise and is read only after it.
    const hosting::Variant before[] = {hosting::Variant::i4(index + base),
                                       hosting::Variant::byRef(cancel)};
    raise(hosting::TabStripEvent::BeforeClick, before);
#ifdef PLANTED_FAULT_CANCEL_IGNORED
    cancel = hosting::Variant::boolean(false);
#endif
    // `alive` is tested first: once the component is deleted, model_ may not be touched.
    if (!alive || cancelled(cancel))
        return;
    const std::optional<int> now = model_.indexOfId(id);
    if (!now)
        return;
    const hosting::Variant click[] = {hosting::Variant::i4(*now + base)};
#ifdef PLANTED_FAULT_TAB_CLICK_BEFORE_THE_SELECTION
    raise(hosting::TabStripEvent::TabClick, click);
#endif
    // Selected before TabClick is raised, so a handler that reads SelectedTab gets the new tab.
    model_.select(*now);
    widget_->selectionChanged();
#ifndef PLANTED_FAULT_TAB_CLICK_BEFORE_THE_SELECTION
    // Kept last because this handler too may delete the strip; no member is used after it.
    raise(hosting::TabStripEvent::TabClick, click);
#endif
}

// Moving to the selected tab is no click.
void TabStripComponent::keyToTab(int index) {
#ifdef PLANTED_FAULT_KEYBOARD_SELECTS_WITHOUT_EVENTS
    model_.select(index);
    tabsChanged();
    return;
#endif
    // With nothing selected the optional is empty and differs from any index, so the key counts as
    // a click.
    if (index != model_.selected())
        clickTab(index);
}

void TabStripComponent::raise(hosting::DispId event, std::span<const hosting::Variant> args) {
    if (!events_)
        return;
    try {
        // The handler may delete this component during the call, so the code after it uses the
        // `event` parameter and no members.
        events_->raiseEvent(event, args);
    } catch (...) {
        // Qt cannot carry an exception out of an event handler; the host reports its
        // own errors before they get here, so this is the last resort, for anything
        // thrown.
        qWarning("Tab strip event %d failed: %s", int(event),
                 qUtf8Printable(hosting::currentErrorDescription()));
    }
}

} // namespace controls
