/*
 * Puts a tab strip, ours or Qt's, in a shown host window at a fixed size so that benchmarks can
 * time changes to it. Each constructor fills its strip, shows the host and turns the event loop
 * once, so the first layout and paint are not left for the first timed step. Changes to our strip
 * then go through the component's dispatch calls, and the caller turns the loop to have them laid
 * out and painted.
 */
#include "bench/tabs/shown_strips.h"

#include "bench/tabs/tab_cases.h"

#include "controls/imagelist/image_list_component.h"
#include "controls/tabstrip/tab_strip_component.h"
#include "controls/tabstrip/tab_strip_widget.h"
#include "hosting/font_object.h"
#include "hosting/tab_strip_contract.h"

#include <QCoreApplication>

namespace bench {

namespace {

namespace M = hosting::TabStripMember;

// The tester's stored strip: 6135 x 3315 twips.
constexpr QSize StripSize(409, 221);

hosting::StoredSettings storedSettings() {
    hosting::FontDescription font;
    font.name = QStringLiteral("Tahoma");
    font.pointSize = 8.25;
    // The extents are the same 409 x 221 pixels in hundredths of a millimetre at 96 dpi: 409 *
    // 2540 / 96 is about 10821.
    return {
        {QStringLiteral("_extentx"), hosting::Variant::i4(10821)},
        {QStringLiteral("_extenty"), hosting::Variant::i4(5847)},
        {QStringLiteral("font"),
         hosting::Variant::object(std::make_shared<hosting::FontObject>(font))},
        {QStringLiteral("hottrack"), hosting::Variant::boolean(true)},
    };
}

} // namespace

void turnEventLoop() {
    QCoreApplication::processEvents();
}

ShownStrip::ShownStrip(int count, bool multiLine) {
    // Leaves 8 pixels on each side of the strip, so the host is 425 x 237.
    host_.resize(StripSize + QSize(16, 16));
    hosting::ComponentSite site;
    site.parent = &host_;
    component_ = controls::TabStripComponent::create(storedSettings(), site);
    component_->widget()->move(8, 8);
    component_->put(M::ImageList, hosting::Variant::object(
                                      std::make_shared<controls::ImageListComponent>(tabIcons())));
    if (multiLine) {
        component_->put(M::MultiLine, hosting::Variant::boolean(true));
        component_->call(M::Rebuild);
    }
    for (int i = 0; i < count; ++i)
        addTab();
    host_.show();
    turnEventLoop();
}

ShownStrip::~ShownStrip() {
    component_.reset();
}

void ShownStrip::addTab(bool first) {
    // added_ never goes down, so a key is not reused after a removal: once ten tabs were added,
    // the next is K10 even if some are gone.
    const int i = added_++;
    const hosting::Variant before =
        first ? hosting::Variant::text(QStringLiteral("1")) : hosting::Variant::i2(-1);
    component_->call(M::AddTab,
                     {hosting::Variant::text(tabCaption(i)), hosting::Variant::i4(tabImageIndex(i)),
                      before, hosting::Variant::text(QStringLiteral("K") + QString::number(i)),
                      hosting::Variant::i4(i)});
}

void ShownStrip::addTab(const QString& caption) {
    const int i = added_++;
    component_->call(M::AddTab, {hosting::Variant::text(caption),
                                 hosting::Variant::i4(tabImageIndex(i)), hosting::Variant::i2(-1),
                                 hosting::Variant::text(QStringLiteral("K") + QString::number(i)),
                                 hosting::Variant::i4(i)});
}

void ShownStrip::clearTabs() {
    component_->call(M::ClearTabs);
}

// Positions count from 1, unlike the indices of Qt's bar.
void ShownStrip::removeTab(int position) {
    component_->call(M::RemoveTab, {hosting::Variant::i4(position)});
}

controls::TabStripWidget& ShownStrip::strip() const {
    // The unchecked cast holds because component_ is only set from TabStripComponent::create.
    return *static_cast<controls::TabStripComponent&>(*component_).stripWidget();
}

ShownTabBar::ShownTabBar(int count) : bar_(&host_), frame_(QTabBar::RoundedNorth, &host_) {
    host_.resize(StripSize + QSize(16, 16));
    setUpQtTabBar(bar_);
    bar_.setAttribute(Qt::WA_Hover);
    for (int i = 0; i < count; ++i)
        addTab();
    // Read once the tabs are in, since their icons and text affect the height; a bar 24 high would
    // leave 197 for the frame.
    const int barHeight = bar_.sizeHint().height();
    bar_.setGeometry(QRect(QPoint(8, 8), QSize(StripSize.width(), barHeight)));
    frame_.setGeometry(
        QRect(QPoint(8, 8 + barHeight), QSize(StripSize.width(), StripSize.height() - barHeight)));
    frame_.lower();
    host_.show();
    turnEventLoop();
}

void ShownTabBar::addTab(bool first) {
    const int i = added_++;
    bar_.insertTab(first ? 0 : -1, qtTabIcon(i), tabCaption(i));
}

} // namespace bench
