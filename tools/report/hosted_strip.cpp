/*
 * Hosts a tab strip and its image list in a small window and works the strip through its numbered
 * members, so strips from different registries are handled alike. The constructor creates both
 * components, links them and shows the window. A caller then adds tabs, applies a style and reads
 * back what was kept, and finds the tabs on screen through accessibility in order to click them.
 */
#include "tools/report/hosted_strip.h"

#include "components/image_list.h"
#include "hosting/image_source.h"
#include "hosting/runtime_error.h"
#include "hosting/tab_strip_contract.h"
#include "runtime/component_registry.h"
#include "window/frm_tab_test_description.h"

#include <QAccessible>
#include <QtTest>

namespace report {

namespace Id = hosting::TabStripMember;

// Called on the style read back, with the requested one as argument. Buttons asked for but read
// back false gives "Buttons declined"; the reverse gives "Buttons added". An empty list means that
// everything was kept.
QStringList StripStyle::differencesFrom(const StripStyle& asked) const {
    QStringList declined;
    const auto check = [&](bool got, bool wanted, const char* name) {
        if (got != wanted)
            declined << QString::fromLatin1(name) +
                            (wanted ? QStringLiteral(" declined") : QStringLiteral(" added"));
    };
    check(multiLine, asked.multiLine, "MultiLine");
    check(buttons, asked.buttons, "Buttons");
    check(flatButtons, asked.flatButtons, "FlatButtons");
    check(flatSeparators, asked.flatSeparators, "FlatSeparators");
    check(hotTrack, asked.hotTrack, "HotTrack");
    if (align != asked.align)
        declined << QStringLiteral("Align %1 read back as %2").arg(asked.align).arg(align);
    return declined;
}

HostedStrip::HostedStrip(const rt::ComponentRegistry& registry, const QString& progId) {
    host_.resize(480, 360);
    hosting::ComponentSite site;
    site.parent = &host_;
    // The image list is created first because the strip is handed it below.
    images_ = registry.create(QString::fromLatin1(components::ImageListProgId),
                              window::imageListStoredSettings(), {&host_, nullptr});
    strip_ = registry.create(progId, window::tabStripStoredSettings(), site);
    // A ProgID can name a component without a visible part, such as an image list. It is refused
    // here, before its widget is used.
    if (!strip_->widget())
        throw hosting::RuntimeError(QStringLiteral("\"") + progId +
                                    QStringLiteral("\" has no widget: it is no tab strip"));
    strip_->put(Id::ImageList, hosting::Variant::object(images_));
    widget()->move(8, 8);
    host_.show();
    (void)QTest::qWaitForWindowExposed(&host_);
}

HostedStrip::~HostedStrip() {
    // The strip goes before the image list it was given. Both go before host_, which as a member
    // is destroyed only after this body and would delete any child widgets it still had.
    strip_.reset();
    images_.reset();
}

void HostedStrip::addTab(const QString& caption, int image, const QString& key, int itemData) {
    strip_->call(Id::AddTab, {hosting::Variant::text(caption), hosting::Variant::i4(image),
                              hosting::Variant::i2(-1), hosting::Variant::text(key),
                              hosting::Variant::i4(itemData)});
}

void HostedStrip::addTesterTabs() {
    const char* captions[] = {"Editor",  "Editor Format", "General",
                              "Docking", "Environment",   "Advanced"};
    const char* keys[] = {"EDITOR", "FORMAT", "GENERAL", "DOCKING", "ENVIRONMENT", "ADVANCED"};
    // Each tab uses the picture at its own index, and the item data runs from 1000 to 6000.
    for (int i = 0; i < 6; ++i)
        addTab(QString::fromLatin1(captions[i]), i, QString::fromLatin1(keys[i]), (i + 1) * 1000);
}

QList<QImage> HostedStrip::pictures() const {
    QList<QImage> all;
    // An image list that does not offer this interface gives an empty list, and drawQTabWidget
    // then draws its tabs without icons.
    if (const auto* source = dynamic_cast<const hosting::ImageSource*>(images_.get()))
        for (int i = 0; i < source->pictureCount(); ++i)
            all << source->picture(i);
    return all;
}

int HostedStrip::tabCount() const {
    return strip_->get(Id::TabCount).toInt32();
}

QString HostedStrip::tabKey(int index) const {
    return strip_->get(Id::TabKey, {hosting::Variant::i4(index)}).toText();
}

StripStyle HostedStrip::applyStyle(const StripStyle& style) {
    strip_->put(Id::MultiLine, hosting::Variant::boolean(style.multiLine));
    strip_->put(Id::Buttons, hosting::Variant::boolean(style.buttons));
    strip_->put(Id::FlatButtons, hosting::Variant::boolean(style.flatButtons));
    strip_->put(Id::FlatSeparators, hosting::Variant::boolean(style.flatSeparators));
    strip_->put(Id::HotTrack, hosting::Variant::boolean(style.hotTrack));
    strip_->put(Id::Align, hosting::Variant::i4(style.align));
    // The rebuild follows all the settings and comes before the reading, so the result is what the
    // strip holds after rebuilding.
    strip_->call(Id::Rebuild);
    StripStyle got;
    got.multiLine = strip_->get(Id::MultiLine).toBool();
    got.buttons = strip_->get(Id::Buttons).toBool();
    got.flatButtons = strip_->get(Id::FlatButtons).toBool();
    got.flatSeparators = strip_->get(Id::FlatSeparators).toBool();
    got.hotTrack = strip_->get(Id::HotTrack).toBool();
    got.align = strip_->get(Id::Align).toInt32();
    return got;
}

namespace {

// The page tabs below `node`, in order: a strip may wrap a tab bar of its own.
void collectTabs(QAccessibleInterface* node, int depth, int most, QList<QRect>& rects) {
    // The depth limit bounds the search in a deep accessibility tree, and a null node simply adds
    // nothing.
    if (!node || depth > 4)
        return;
    for (int i = 0; i < node->childCount() && rects.size() < most; ++i) {
        QAccessibleInterface* child = node->child(i);
        if (!child)
            continue;
        if (child->role() == QAccessible::PageTab) {
            // A tab without an area has no centre to click and is left out, so there can be fewer
            // rectangles than tabs; drawStrip checks the number before it uses an index.
            if (!child->rect().isEmpty())
                rects << child->rect();
        } else {
            collectTabs(child, depth + 1, most, rects);
        }
    }
}

} // namespace

// Accessibility gives rectangles in screen coordinates. The centres are mapped to the strip's
// widget, which is what clickAt expects.
QList<QPoint> HostedStrip::tabCentres(int most) const {
    QList<QRect> rects;
    collectTabs(QAccessible::queryAccessibleInterface(widget()), 0, most, rects);
    QList<QPoint> centres;
    for (const QRect& rect : rects)
        centres << widget()->mapFromGlobal(rect.center());
    return centres;
}

void HostedStrip::clickAt(const QPoint& point) {
    // A simulated click goes to exactly the widget named, so the inner child under the point must
    // be found first. The point is then mapped to it: for a child at (0, 20), the point (50, 30)
    // becomes (50, 10).
    QWidget* target = widget()->childAt(point);
    if (!target)
        target = widget();
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(widget(), point));
}

} // namespace report
