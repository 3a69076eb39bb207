/*
 * Runs the tab strip as a hosted component: the host reads and changes it through invoke(), and
 * the user's clicks go back to the host as events. Each tab carries a TabRecord in the bar's tab
 * data, and keys, captions, pictures and serials are read from there, so no second list has to be
 * kept in step. Style properties are only noted in written_ until rebuild() applies them.
 * Positions count from 1 for the host and from 0 in the bar, and the conversion is made where
 * values enter or leave.
 */
#include "tab_bar_strip_component.h"

#include "strip_tab_bar.h"
#include "tab_bar_page.h"

#include "hosting/image_source.h"
#include "hosting/member_call.h"
#include "hosting/runtime_error.h"
#include "hosting/tab_name.h"
#include "hosting/tab_strip_contract.h"
#include "hosting/tab_strip_settings.h"
#include "hosting/twips.h"

#include <QPointer>

namespace qtabbarstrip {

namespace {

namespace Member = hosting::TabStripMember;
namespace Event = hosting::TabStripEvent;

// The shapes of the Align values 0 top, 1 left, 2 bottom, 3 right.
constexpr QTabBar::Shape ShapeOfAlign[] = {QTabBar::RoundedNorth, QTabBar::RoundedWest,
                                           QTabBar::RoundedSouth, QTabBar::RoundedEast};

// An id that is not in the contract's table gives an empty string, which invoke() takes as an
// unknown member.
QString memberName(hosting::DispId id) {
    const hosting::ContractMember* member = hosting::findMember(hosting::TabStripMembers, id);
    return member ? QLatin1String(member->name) : QString();
}

QString quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Ends the out-of-range messages; none and one have wordings of their own.
QString countText(int count) {
    if (count == 0)
        return QStringLiteral("the strip has no tabs");
    if (count == 1)
        return QStringLiteral("the strip has 1 tab");
    return QStringLiteral("the strip has ") + QString::number(count) + QStringLiteral(" tabs");
}

// QTabBar takes an ampersand as the mark of an access key; a caption is shown as it is.
QString shownCaption(const QString& caption) {
    // "R&D" becomes "R&&D", which the bar draws as "R&D". The record keeps the caption undoubled,
    // and that is what the host reads back.
    QString shown = caption;
    return shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// The bar calls in from Qt's event handling, which no exception may leave; the
// handlers' own errors are caught where they are raised, this is for the rest.
template <typename Action> void fromQt(Action action) {
    try {
        action();
    } catch (const std::exception& error) {
        qWarning("QtTabBarStrip: a click could not be handled: %s", error.what());
    }
}

} // namespace

std::shared_ptr<hosting::Component>
TabBarStripComponent::create(const hosting::StoredSettings& settings,
                             const hosting::ComponentSite& site) {
    return std::make_shared<TabBarStripComponent>(settings, site);
}

TabBarStripComponent::TabBarStripComponent(const hosting::StoredSettings& settings,
                                           const hosting::ComponentSite& site)
    : events_(site.events) {
    // Read before the widget exists, so that refused settings leave nothing behind.
    const hosting::TabStripSettings stored =
        hosting::TabStripSettings::fromStored(QStringLiteral("QtTabBarStrip"), settings);
    written_.hotTrack = stored.hotTrack;
    // The page becomes a child of the site's widget, so Qt may delete it before this component
    // goes. Both callbacks hold this component's address, which stays good because the destructor
    // deletes the page.
    page_ = new TabBarPage([this](int index) { fromQt([&] { tabClicked(index); }); },
                           [this] { fromQt([&] { tabRightClicked(); }); }, site.parent);
    page_->setFont(hosting::toQFont(stored.font));
    page_->resize(stored.pixelSize);
    page_->bar().setHotTrack(written_.hotTrack);
    // Resizing a hidden widget sends no resize event until it is shown, so the bar is put in place
    // here.
    page_->relayout();
}

TabBarStripComponent::~TabBarStripComponent() {
    // Deleting null does nothing, so a page that is already gone needs no check.
    delete page_.data();
}

QWidget* TabBarStripComponent::widget() const {
    return page_;
}

// Turns a vanished page into an error the host can be told of instead of a null dereference.
// Members that only read or note a style property do not come through here and still work without
// the page.
TabBarPage& TabBarStripComponent::page() const {
    if (!page_)
        throw hosting::RuntimeError(QStringLiteral("QtTabBarStrip: the strip's window is gone"));
    return *page_;
}

hosting::Variant TabBarStripComponent::invoke(hosting::DispId id, hosting::InvokeKind kind,
                                              std::span<const hosting::Variant> args) {
    const QString name = memberName(id);
    // Checked before the call object is built, since that takes the member's name.
    if (name.isEmpty())
        hosting::throwUnknownMember(QStringLiteral("QtTabBarStrip"), id, kind);
    const hosting::MemberCall call(name, kind, args);
    switch (id) {
    case Member::TabCount:
        call.expect(hosting::InvokeKind::PropertyGet, 0, 0);
        return hosting::Variant::i4(count());
    case Member::SelectedTab:
        call.expect(hosting::InvokeKind::PropertyGet, 0, 0);
        // With no current tab the bar gives -1, which the host reads as 0; the first tab reads as
        // 1.
        return hosting::Variant::i4(page().bar().currentIndex() + 1);
    case Member::TabKey:
    case Member::TabItemData:
    case Member::TabIcon:
    case Member::TabText:
        call.expect(hosting::InvokeKind::PropertyGet, 1, 1);
        return readTab(id, call);
    case Member::ClientHeight:
    case Member::ClientWidth:
    case Member::ClientTop:
    case Member::ClientLeft:
        call.expect(hosting::InvokeKind::PropertyGet, 0, 0);
        return readClient(id);
    case Member::ImageList:
        return imageList(call);
    case Member::MultiLine:
        return styleFlag(&Style::multiLine, call);
    case Member::FlatButtons:
        return styleFlag(&Style::flatButtons, call);
    case Member::Buttons:
        return styleFlag(&Style::buttons, call);
    case Member::HotTrack:
        return styleFlag(&Style::hotTrack, call);
    case Member::FlatSeparators:
        return styleFlag(&Style::flatSeparators, call);
    case Member::Align:
        return align(call);
    case Member::AddTab:
        // Caption, image index, tab to insert before and key are required; the fifth argument, the
        // item data, may be left out.
        call.expect(hosting::InvokeKind::Method, 4, 5);
        addTab(call);
        return {};
    case Member::RemoveTab:
        call.expect(hosting::InvokeKind::Method, 1, 1);
        removeTab(call);
        return {};
    case Member::ClearTabs:
        call.expect(hosting::InvokeKind::Method, 0, 0);
        clearTabs();
        return {};
    case Member::Rebuild:
        call.expect(hosting::InvokeKind::Method, 0, 0);
        rebuild();
        return {};
    default:
        // Reached by a member that the contract's table names but this switch does not handle.
        hosting::throwUnknownMember(QStringLiteral("QtTabBarStrip"), id, kind);
    }
}

int TabBarStripComponent::count() const {
    return page().bar().count();
}

TabRecord TabBarStripComponent::record(int index) const {
    // The index counts from 0. A tab without a stored record gives a default one, as
    // QVariant::value() does for a type it does not hold.
    return page().bar().tabData(index).value<TabRecord>();
}

hosting::Variant TabBarStripComponent::readTab(hosting::DispId id,
                                               const hosting::MemberCall& call) const {
    const std::int32_t index = call.whole(0, QStringLiteral("the tab index"));
    // SelectedTab is 0 when the strip is empty and its key is read unchecked, so index
    // 0 of an empty strip reads as a tab with nothing in it.
    const bool none = index == 0 && count() == 0;
    if (!none && (index < 1 || index > count()))
        call.fail(QStringLiteral("the tab index ") + QString::number(index) +
                  QStringLiteral(" is out of range: ") + countText(count()));
    // The host's index 3 reads record 2.
    const TabRecord tab = none ? TabRecord{} : record(index - 1);
    switch (id) {
    case Member::TabKey:
        return hosting::Variant::text(tab.key);
    case Member::TabItemData:
        return hosting::Variant::i4(tab.itemData);
    case Member::TabIcon:
        return hosting::Variant::i4(tab.imageIndex);
    default:
        return hosting::Variant::text(tab.caption);
    }
}

hosting::Variant TabBarStripComponent::readClient(hosting::DispId id) const {
    // The contents lie in the page's coordinates; adding the page's position gives them in those
    // of its parent, where the host places its own controls. Width and height are not affected.
    const QRect client = page().geometry().contents.translated(page().pos());
    switch (id) {
    case Member::ClientHeight:
        return hosting::Variant::i4(client.height() * hosting::TwipsPerPixel);
    case Member::ClientWidth:
        return hosting::Variant::i4(client.width() * hosting::TwipsPerPixel);
    case Member::ClientTop:
        return hosting::Variant::i4(client.top() * hosting::TwipsPerPixel);
    default:
        return hosting::Variant::i4(client.left() * hosting::TwipsPerPixel);
    }
}

// One routine serves all five flags, the member pointer choosing the field. Setting a flag changes
// the noted style alone: hot tracking, for one, reaches the bar only in rebuild().
hosting::Variant TabBarStripComponent::styleFlag(bool Style::*flag,
                                                 const hosting::MemberCall& call) {
    call.expectProperty();
    if (call.kind() == hosting::InvokeKind::PropertyGet)
        return hosting::Variant::boolean(written_.*flag);
    written_.*flag = call.boolean(0, QStringLiteral("the new value"));
    return {};
}

hosting::Variant TabBarStripComponent::align(const hosting::MemberCall& call) {
    call.expectProperty();
    if (call.kind() == hosting::InvokeKind::PropertyGet)
        return hosting::Variant::i4(written_.align);
    const std::int32_t value = call.whole(0, QStringLiteral("the new value"));
    // The value later picks an entry of the four in ShapeOfAlign, so nothing outside 0 to 3 may be
    // stored. The bar keeps its edge until rebuild().
    if (value < 0 || value > 3)
        call.fail(QString::number(value) +
                  QStringLiteral(" is no alignment: give 0 (top), 1 (left), 2 (bottom) or 3 "
                                 "(right)"));
    written_.align = value;
    return {};
}

hosting::Variant TabBarStripComponent::imageList(const hosting::MemberCall& call) {
    call.expectProperty();
    if (call.kind() == hosting::InvokeKind::PropertyGet)
        return hosting::Variant::object(imageList_);
    const hosting::Variant& value = call.at(0);
    if (value.type() != hosting::VarType::Object)
        call.fail(QStringLiteral("the new value must be an image list object, not ") +
                  value.typeName());
    // Holding the object keeps its pictures alive for as long as the tabs show them.
    imageList_ = value.toObject();
    // Points into the object that imageList_ holds, so the two must be replaced together. An
    // object that is no image source leaves this null, and the tabs then show no pictures.
    pictures_ = dynamic_cast<const hosting::ImageSource*>(imageList_.get());
    // Tabs that are already there get their icons from the new list at once, without a rebuild.
    showPictures();
    return {};
}

std::optional<int> TabBarStripComponent::indexOfKey(const QString& key) const {
    // Letter case counts in the comparison. addTab() lets no key other than the empty one be used
    // twice, so at most one tab can match a key with text in it.
    for (int i = 0; i < count(); ++i)
        if (record(i).key == key)
            return i;
    return std::nullopt;
}

// Serials come from a counter and are not reused when a tab goes, so a tab that has moved into a
// removed one's index is not mistaken for it.
std::optional<int> TabBarStripComponent::indexOfSerial(std::uint64_t serial) const {
    for (int i = 0; i < count(); ++i)
        if (record(i).serial == serial)
            return i;
    return std::nullopt;
}

// Gives the bar's index of the tab that an argument names by position or by key. An empty result
// stands for the place after the last tab; a name that fits no tab is reported as a failure of the
// call.
std::optional<int> TabBarStripComponent::namedTab(const hosting::MemberCall& call,
                                                  std::size_t index, const QString& what,
                                                  bool endAllowed) const {
    hosting::TabName name;
    try {
        name = hosting::TabName::parse(call.at(index), endAllowed);
    } catch (const hosting::RuntimeError& error) {
        // Reported again through the call, with the argument's description in front.
        call.fail(what + QStringLiteral(": ") + error.description());
    }
    switch (name.kind) {
    case hosting::TabName::Kind::End:
        return std::nullopt;
    case hosting::TabName::Kind::Position:
        // A position given as text is quoted in the message as the host wrote it. The range is
        // checked before the value is narrowed to int: with three tabs, 3 becomes index 2 and 4 is
        // refused.
        if (name.position < 1 || name.position > count())
            call.fail(what + QStringLiteral(", position ") +
                      (call.at(index).type() == hosting::VarType::Text
                           ? quoted(call.at(index).toText())
                           : QString::number(name.position)) +
                      QStringLiteral(", is out of range: ") + countText(count()));
        return int(name.position - 1);
    case hosting::TabName::Kind::Key:
        break;
    }
    if (const std::optional<int> found = indexOfKey(name.key))
        return found;
    call.fail(what + QStringLiteral(": no tab has the key ") + quoted(name.key));
}

void TabBarStripComponent::addTab(const hosting::MemberCall& call) {
    TabRecord tab;
    tab.caption = call.text(0, QStringLiteral("the caption"));
    tab.imageIndex = call.whole(1, QStringLiteral("the image index"));
    // Naming position 2 gives index 1, so the new tab takes that index and the tab that stood
    // there moves on by one.
    const std::optional<int> before =
        namedTab(call, 2, QStringLiteral("the tab to insert before"), true);
    tab.key = call.text(3, QStringLiteral("the key"));
    if (call.count() > 4)
        tab.itemData = call.whole(4, QStringLiteral("the item data"));
    // A key names one tab; the empty key is none and never clashes.
    if (const std::optional<int> clash = tab.key.isEmpty() ? std::nullopt : indexOfKey(tab.key))
        call.fail(QStringLiteral("the key ") + quoted(tab.key) +
                  QStringLiteral(" is already used by tab ") + QString::number(*clash + 1));
    // Every argument is read and checked before the bar changes, so a refused call
    // changes nothing.
    tab.serial = nextSerial_++;
    StripTabBar& bar = page().bar();
    // No named tab means appending. Qt itself makes the first tab of an empty bar current, and no
    // click events are raised for that, as they come only from the bar's callback.
    const int index = bar.insertTab(before.value_or(bar.count()), shownCaption(tab.caption));
    // The record has to be in place before anything looks the tab up by key or serial.
    bar.setTabData(index, QVariant::fromValue(tab));
    bar.setTabIcon(index, pictureOf(tab.imageIndex));
    // A tab more changes the bar's size hint but not the page's size, so the cached geometry has
    // to be dropped by hand.
    page().relayout();
}

void TabBarStripComponent::removeTab(const hosting::MemberCall& call) {
    const std::optional<int> index = namedTab(call, 0, QStringLiteral("the tab to remove"), false);
    // Removing a tab raises no click event, even if Qt has to choose another current tab.
    page().bar().removeTab(*index);
    page().relayout();
}

void TabBarStripComponent::clearTabs() {
    StripTabBar& bar = page().bar();
    // Taken from the end, so that no remaining tab changes its index; the layout is done once,
    // after the last.
    while (bar.count() > 0)
        bar.removeTab(bar.count() - 1);
    page().relayout();
}

void TabBarStripComponent::rebuild() {
    // QTabBar has one row and one look: what it cannot show is dropped, so that the
    // style reads back as the strip shows it.
    written_.multiLine = false;
    written_.buttons = false;
    written_.flatButtons = false;
    written_.flatSeparators = false;
    // Here the noted alignment and hot tracking reach the bar. The shape must be set before the
    // layout, which reads the bar's edge from it.
    page().bar().setShape(ShapeOfAlign[written_.align]);
    page().bar().setHotTrack(written_.hotTrack);
    page().relayout();
}

// Without an image source, or when the picture comes back null, the icon is empty, and setting it
// clears whatever the tab showed before.
QIcon TabBarStripComponent::pictureOf(int imageIndex) const {
    if (!pictures_)
        return {};
    const QImage picture = hosting::drawablePicture(*pictures_, imageIndex);
    return picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture));
}

void TabBarStripComponent::showPictures() {
    StripTabBar& bar = page().bar();
    // The image index is read from each tab's record, so the tabs keep their numbers when the list
    // is exchanged.
    for (int i = 0; i < bar.count(); ++i)
        bar.setTabIcon(i, pictureOf(record(i).imageIndex));
    page().relayout();
}

// Handles a click, and a move by key, wheel or press action alike: BeforeClick is raised first and
// may cancel, then the tab becomes current, then TabClick follows. A mouse click on the tab that
// is already current goes through both events too.
void TabBarStripComponent::tabClicked(int index) {
    StripTabBar& bar = page().bar();
    if (index < 0 || index >= bar.count())
        return;
    // A handler may change the tabs or let the strip go; the tab is found again by
    // its serial afterwards, and nothing is touched once the page is gone.
    const QPointer<TabBarPage> alive(page_);
    // Read before the event, because afterwards the index may belong to another tab.
    const std::uint64_t serial = record(index).serial;
    // The handler writes its answer into this variable through the reference, so it has to outlive
    // the event.
    hosting::Variant cancel = hosting::Variant::boolean(false);
    const hosting::Variant before[] = {hosting::Variant::i4(index + 1),
                                       hosting::Variant::byRef(cancel)};
    raise(Event::BeforeClick, before);
    // The destructor deletes the page, so a page that still lives also shows that this component
    // does. This test must come before any use of the bar or a member.
    if (!alive)
        return;
    bool cancelled = false;
    try {
        cancelled = cancel.toBool();
    } catch (const hosting::RuntimeError&) {
        // A handler that leaves something other than a truth value has not cancelled.
    }
    if (cancelled)
        return;
    // If index 2 was clicked, BeforeClick reported 3; should its handler remove the first tab, the
    // serial is found at index 1 and TabClick reports 2. A clicked tab that was itself removed
    // ends the click here.
    const std::optional<int> now = indexOfSerial(serial);
    if (!now)
        return;
    // Made current before TabClick, so that a handler reading SelectedTab gets the new tab.
    bar.setCurrentIndex(*now);
    page_->relayout();
    const hosting::Variant click[] = {hosting::Variant::i4(*now + 1)};
    // Comes last because this handler too may let the strip go; nothing is touched after it.
    raise(Event::TabClick, click);
}

void TabBarStripComponent::tabRightClicked() {
    // The event carries no arguments, so it does not tell the host which tab was clicked.
    raise(Event::TabRightClick, {});
}

// Without an event receiver nothing happens. A handler that throws does not stop a click: the
// failure is logged, and tabClicked() goes on with the cancel value as the handler left it. The
// catch blocks use no member, since the handler may have let the component go.
void TabBarStripComponent::raise(hosting::DispId event, std::span<const hosting::Variant> args) {
    if (!events_)
        return;
    try {
        events_->raiseEvent(event, args);
    } catch (const std::exception& error) {
        // Qt cannot carry an exception out of its event handling.
        qWarning("QtTabBarStrip: the handler of event %d failed: %s", int(event), error.what());
    } catch (...) {
        // Something thrown that is no std::exception has no text to log, so only the event's
        // number is given.
        qWarning("QtTabBarStrip: the handler of event %d failed", int(event));
    }
}

} // namespace qtabbarstrip
