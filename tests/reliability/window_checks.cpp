/*
 * Compares what the running window shows with what the model predicts, and reports the first
 * difference under the name of the broken rule. The checks read the window through the probe: the
 * log list, the strip's own properties, its accessible tabs and the places of the controls. The
 * log and strip checks take a step number, which spreads the costly full reads over many steps.
 * The layout checks need a snapshot from before the step, and the style check returns the style
 * that the placement check then measures against the tabs on screen.
 */
#include "tests/reliability/window_checks.h"

#include "components/tab_strip.h"
#include "hosting/runtime_error.h"
#include "tests/reliability/hostile_corpus.h"
#include "tests/reliability/monkey_failure.h"
#include "tests/reliability/pointer_input.h"
#include "tests/reliability/tab_edge.h"

#include <QAccessible>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace reliability {

namespace {

// There are 1440 twips to the inch, which makes 15 to a pixel at 96 dots per inch. The controls'
// places are in twips, the widgets' rectangles in pixels.
constexpr int TwipsPerPixel = 15;

// Accepts the three bare names, or a tab event with its full details. Captions and keys may hold
// line breaks, so the dot has to match those too; without that option such a line would be
// reported as malformed. The pattern is compiled once, on the first call.
const QRegularExpression& logFormats() {
    static const QRegularExpression formats(
        QStringLiteral("^(GotFocus|LostFocus|TabRightClick|Tab_(BeforeClick|Click):-?\\d+  "
                       "\\(Text: '.*', Image: -?\\d+, Key: .*, ItemData: -?\\d+\\))$"),
        QRegularExpression::DotMatchesEverythingOption);
    return formats;
}

// The text with every surrogate that has no partner replaced, since the format check's
// pattern cannot match text that is not well-formed; the exact comparison sees the rest.
QString withPairedSurrogates(QString text) {
    // A high surrogate followed by a low one is skipped as a pair; any other surrogate is replaced
    // by one character, so the length stays the same. In the sequence high, high, low the first is
    // replaced and the other two are kept. A high surrogate at the very end has no partner and is
    // replaced as well.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

QString shownPlace(const ControlPlace& p) {
    return QStringLiteral("%1, %2 sized %3 x %4")
        .arg(QString::number(p.left), QString::number(p.top), QString::number(p.width),
             QString::number(p.height));
}

} // namespace

void WindowChecks::alive() const {
    if (!probe_.form().window()->isVisible())
        fail(QStringLiteral("alive"), QStringLiteral("the window is no longer shown"));
}

// Expects a model that does not yet count this step's lines, since its line count marks where the
// new ones begin. The old part is checked first, then the format of each new line, then the exact
// text, so a malformed line is reported as such and not as a mere difference.
QStringList WindowChecks::log(const WindowModel& model, const QStringList& expected,
                              int step) const {
    const auto& list = probe_.form().control<rt::ListBox>(QStringLiteral("lstInfo"));
    const int count = list.listCount();
    const int previous = model.logLineCount();
    // A shorter list has to be ruled out first, because the lines up to the old count are read
    // next.
    if (count < previous)
        fail(QStringLiteral("log only grows"),
             QStringLiteral("%1 lines, %2 before")
                 .arg(QString::number(count), QString::number(previous)));
    // The last old line is compared at every step, which is cheap and notices lines put in or
    // taken out before the end, unless a neighbour has the same text.
    if (previous > 0 && list.list(previous - 1) != model.logLine(previous - 1))
        fail(QStringLiteral("log only grows"),
             QStringLiteral("line %1 changed").arg(QString::number(previous)));
    // Now and then the whole log, not just its end; a long one less often.
    const int every = previous > 100000 ? 4096 : 512;
    // With 100000 old lines or fewer the whole log is compared at steps 0, 512, 1024 and so on;
    // above that, at multiples of 4096.
    if (step % every == 0)
        for (int i = 0; i < previous; ++i)
            if (list.list(i) != model.logLine(i))
                fail(QStringLiteral("log only grows"),
                     QStringLiteral("line %1 changed").arg(QString::number(i + 1)));
    QStringList added;
    for (int i = previous; i < count; ++i)
        added << list.list(i);
    for (const QString& line : added)
        if (!logFormats().match(withPairedSurrogates(line)).hasMatch())
            fail(QStringLiteral("log line format"), line.left(300));
    // Order and number both count: a missing, doubled or swapped event shows up here. Each side is
    // cut to 600 characters, as captions can be long.
    if (added != expected)
        fail(QStringLiteral("one log line per event"),
             QStringLiteral("added [%1], expected [%2]")
                 .arg(added.join(QStringLiteral(" | ")).left(600),
                      expected.join(QStringLiteral(" | ")).left(600)));
    return added;
}

void WindowChecks::strip(const WindowModel& model, int step) const {
    const TabMirror& mirror = model.tabs();
    components::TabStrip strip(probe_.stripObject());
    try {
        const std::int32_t count = strip.TabCount();
        // The counts must agree before the loop, which uses the strip's count to index the model's
        // tabs.
        if (count != mirror.count())
            fail(QStringLiteral("tab count"),
                 QStringLiteral("strip %1, model %2")
                     .arg(QString::number(count), QString::number(mirror.count())));
        // Every tab after every step; with thousands of tabs the ends and the selection
        // every step, and all of them every few steps.
        const bool all = count <= 2000 || step % 25 == 0;
        // With 5000 tabs, an ordinary step reads indexes 0 to 99, 4900 to 4999 and the selected
        // one. If nothing is selected, the comparison with the empty optional is true for every i
        // and adds no tab.
        for (int i = 0; i < count; ++i) {
            if (!all && i >= 100 && i < count - 100 && i != mirror.selected())
                continue;
            const MirrorTab& tab = mirror.at(i);
            // The strip numbers its tabs from 1, the model from 0.
            const std::int32_t position = i + 1;
            if (strip.TabText(position) != tab.caption || strip.TabKey(position) != tab.key ||
                strip.TabIcon(position) != tab.image || strip.TabItemData(position) != tab.itemData)
                fail(QStringLiteral("tabs"),
                     QStringLiteral("tab %1: strip %2 / %3 / %4 / %5, model %6 / %7 / %8 / %9")
                         .arg(QString::number(position), shownAnswer(strip.TabText(position)),
                              shownAnswer(strip.TabKey(position)),
                              QString::number(strip.TabIcon(position)),
                              QString::number(strip.TabItemData(position)),
                              shownAnswer(tab.caption), shownAnswer(tab.key),
                              QString::number(tab.image), QString::number(tab.itemData)));
        }
        const std::int32_t selected = strip.SelectedTab();
        // The strip answers 0 when no tab is selected, so the model's empty optional becomes 0 and
        // index 0 becomes 1.
        const int expected = mirror.selected() ? *mirror.selected() + 1 : 0;
        if (selected != expected)
            fail(QStringLiteral("selection"),
                 QStringLiteral("strip %1, model %2")
                     .arg(QString::number(selected), QString::number(expected)));
        if (probe_.reportedStyle() != model.style())
            fail(QStringLiteral("styles"),
                 QStringLiteral("the strip's styles differ from those it reported at Rebuild"));
    } catch (const hosting::RuntimeError& error) {
        fail(QStringLiteral("strip answers"), error.description());
    }
    // Assistive tools must see the same tabs, so the accessible page tabs are counted separately
    // from the strip's own TabCount.
    const std::size_t pageTabCount = probe_.pageTabs().size();
    if (pageTabCount != std::size_t(mirror.count()))
        fail(QStringLiteral("accessible tabs"),
             QStringLiteral("%1 page tabs for %2 tabs")
                 .arg(QString::number(pageTabCount), QString::number(mirror.count())));
}

void WindowChecks::panels(const WindowModel& model,
                          std::optional<std::int32_t> lastTabClick) const {
    const auto& picTab = probe_.form().control(QStringLiteral("picTab"));
    const auto& picTestCtrl = probe_.form().control(QStringLiteral("picTestCtrl"));
    // Equal flags mean that both panels show or that neither does, and both cases are wrong.
    if (picTab.visible() == picTestCtrl.visible())
        fail(QStringLiteral("one panel visible"),
             QStringLiteral("picTab %1, picTestCtrl %2")
                 .arg(QString::number(picTab.visible()), QString::number(picTestCtrl.visible())));
    // Without a click there is no key to go by, so just the one-panel rule above holds. The number
    // is 1 based and must still name the clicked tab in the model, so the model has to be the one
    // from after the click and before any later removal.
    if (lastTabClick) {
        const QString& key = model.tabs().at(*lastTabClick - 1).key;
        const bool editor = key == QStringLiteral("EDITOR");
        if (picTab.visible() != editor)
            fail(QStringLiteral("panel for the clicked key"),
                 QStringLiteral("tab %1 key %2: picTab visible %3")
                     .arg(QString::number(*lastTabClick), key, QString::number(picTab.visible())));
    }
}

// Both flat boxes must be enabled exactly while chkButtons is checked, so a box left enabled is
// reported as well as one wrongly disabled.
void WindowChecks::flatBoxesFollowButtons() const {
    rt::Form& form = probe_.form();
    const bool buttons = form.control<rt::CheckBox>(QStringLiteral("chkButtons")).value() == 1;
    for (const char* flat : {"chkFlatSeparators", "chkFlatButtons"})
        if (form.control(QString::fromLatin1(flat)).enabled() != buttons)
            fail(QStringLiteral("flat boxes follow Buttons"),
                 QStringLiteral("%1 enabled %2, Buttons checked %3")
                     .arg(QLatin1String(flat))
                     .arg(form.control(QString::fromLatin1(flat)).enabled())
                     .arg(buttons));
}

// The three arrays run in parallel, in the order strip, picTab, picTestCtrl, lstInfo; a control
// added to one must be added to all at the same place, or a move is blamed on the wrong name.
void WindowChecks::noLayout(const WindowSnapshot& before) const {
    // A step whose rule runs no layout moves nothing.
    const ControlPlace now[] = {probe_.placeOf("tabTest"), probe_.placeOf("picTab"),
                                probe_.placeOf("picTestCtrl"), probe_.placeOf("lstInfo")};
    const ControlPlace then[] = {before.strip, before.picTab, before.picTestCtrl, before.lstInfo};
    const char* names[] = {"tabTest", "picTab", "picTestCtrl", "lstInfo"};
    for (std::size_t i = 0; i < std::size(now); ++i)
        if (!(now[i] == then[i]))
            fail(QStringLiteral("no layout without its rule"),
                 QLatin1String(names[i]) + QStringLiteral(" moved without a layout"));
}

// Works from the outside in: first the strip against the window, then both panels against the
// strip's client area, then the log against its panel. Each part takes the one before it as its
// measure.
void WindowChecks::layout(const WindowSnapshot& before) const {
    rt::Form& form = probe_.form();
    const rt::Control& strip = form.control(QStringLiteral("tabTest"));
    // The strip keeps the same margin on both sides. With its left and top at 120, a client area
    // of 6000 x 4500 asks for a strip of 5760 x 4260.
    const float width = form.scaleWidth() - strip.left() * 2;
    const float height = form.scaleHeight() - strip.top() * 2;
    if (width >= 0 && height >= 0) {
        // Sizes of zero still count as a valid move. A client width of 200 would ask for 200 - 240
        // = -40, and such a move is refused, so the other branch expects the size from before the
        // step.
        if (strip.left() != 120 || strip.top() != 120 || strip.width() != width ||
            strip.height() != height)
            fail(QStringLiteral("strip fills the window"),
                 QStringLiteral("client %1 x %2: strip at %3")
                     .arg(QString::number(form.scaleWidth()), QString::number(form.scaleHeight()),
                          shownPlace(probe_.placeOf("tabTest"))));
    } else if (strip.width() != before.strip.width || strip.height() != before.strip.height) {
        fail(QStringLiteral("refused move leaves the strip"),
             QStringLiteral("client %1 x %2: strip changed")
                 .arg(QString::number(form.scaleWidth()), QString::number(form.scaleHeight())));
    }
    components::TabStrip tabs(probe_.stripObject());
    const ControlPlace client{float(tabs.ClientLeft()), float(tabs.ClientTop()),
                              float(tabs.ClientWidth()), float(tabs.ClientHeight())};
    // A strip too small for its tabs can report a negative client size. No panel can be given that
    // size, so neither the panels nor the log inside picTab are checked.
    if (client.width < 0 || client.height < 0)
        return;
    // Both panels are checked, although one of them is hidden, because the layout places the two
    // alike.
    for (const char* name : {"picTab", "picTestCtrl"})
        if (!(probe_.placeOf(name) == client))
            fail(QStringLiteral("panels over the client rectangle"),
                 QLatin1String(name) + QStringLiteral(" at ") + shownPlace(probe_.placeOf(name)) +
                     QStringLiteral("; client ") + shownPlace(client));
    // The event log exactly fills its panel.
    const auto& picTab = form.control<rt::Panel>(QStringLiteral("picTab"));
    const ControlPlace filling{0, 0, picTab.scaleWidth(), picTab.scaleHeight()};
    if (!(probe_.placeOf("lstInfo") == filling))
        fail(QStringLiteral("log fills its panel"),
             QStringLiteral("lstInfo at ") + shownPlace(probe_.placeOf("lstInfo")) +
                 QStringLiteral("; panel inside ") + shownPlace(filling));
}

// Settles which of the written styles the strip took up. It compares the strip's report first with
// what was written and then with the boxes on the form, and returns the report.
StripStyle WindowChecks::rebuiltStyle(const StripStyle& written, const StripStyle& previous) const {
    StripStyle reported;
    try {
        reported = probe_.reportedStyle();
    } catch (const hosting::RuntimeError& error) {
        fail(QStringLiteral("strip answers"), error.description());
    }
    // What the strip reports is what was written, or a style it cannot do, turned off.
    const auto writtenOrOff = [](bool shown, bool wanted) { return shown == wanted || !shown; };
    // The flat styles are judged against the written ones only when the strip reports buttons.
    // Otherwise they must be as they were before Rebuild, or off: with buttons off, flatButtons
    // written as true but false before, a report of true is a failure.
    const bool flatOk = reported.buttons
                            ? writtenOrOff(reported.flatButtons, written.flatButtons) &&
                                  writtenOrOff(reported.flatSeparators, written.flatSeparators)
                            : writtenOrOff(reported.flatButtons, previous.flatButtons) &&
                                  writtenOrOff(reported.flatSeparators, previous.flatSeparators);
    // The edge has 0 as its fallback: if 3 was written, 3 and 0 both pass and 1 does not.
    if (!writtenOrOff(reported.multiLine, written.multiLine) ||
        !writtenOrOff(reported.buttons, written.buttons) ||
        !writtenOrOff(reported.hotTrack, written.hotTrack) || !flatOk ||
        (reported.align != written.align && reported.align != 0))
        fail(QStringLiteral("styles read back after Rebuild"),
             QStringLiteral("the strip reports styles that were not written"));
    // The style frame shows what the strip reports.
    const StyleFrame frame = probe_.styleFrame();
    const int shown[] = {frame.multiLine,   frame.buttons,  frame.flatSeparators,
                         frame.flatButtons, frame.hotTrack, frame.align};
    // The two flat boxes count as unchecked while buttons are off, even if the strip still reports
    // a flat style. The order must match that of shown, as the lists are compared item by item.
    const int wanted[] = {reported.multiLine,
                          reported.buttons,
                          reported.buttons && reported.flatSeparators,
                          reported.buttons && reported.flatButtons,
                          reported.hotTrack,
                          reported.align};
    if (!std::equal(std::begin(shown), std::end(shown), std::begin(wanted)))
        fail(QStringLiteral("style frame after Rebuild"),
             QStringLiteral("boxes and list do not show the strip's styles"));
    return reported;
}

// Moves the pointer as its last act, so the window is left with a tab possibly lit.
void WindowChecks::placement(const StripStyle& reported) const {
    // What the strip applied, measured from where its tabs stand, not from its flags.
    QWidget* strip = probe_.stripWidget();
    const rt::Control& host = probe_.form().control(QStringLiteral("tabTest"));
    components::TabStrip tabs(probe_.stripObject());
    // The strip gives its client area in twips relative to the form, so the strip's own position
    // is taken off before the change to pixels. With the strip at 120, a ClientLeft of 180 becomes
    // (180 - 120) / 15 = 4.
    const QRect client(
        QPoint(int(std::lround((float(tabs.ClientLeft()) - host.left()) / TwipsPerPixel)),
               int(std::lround((float(tabs.ClientTop()) - host.top()) / TwipsPerPixel))),
        QSize(tabs.ClientWidth() / TwipsPerPixel, tabs.ClientHeight() / TwipsPerPixel));
    std::vector<QRect> tabRects;
    for (QAccessibleInterface* tab : probe_.pageTabs())
        tabRects.push_back(probe_.localRect(tab));
    // Tabs can be scrolled out of view, so the area is narrowed to the accessible tab list where
    // there is one; otherwise the whole strip counts.
    QRect view = strip->rect();
    if (QAccessibleInterface* list = probe_.tabList(); list && list->isValid())
        view &= probe_.localRect(list);
    const TabPlacement placement =
        placeTabs(tabRects, view, client, reported.align == 1 || reported.align == 3);
    // With no tab in view, or no client area to compare with, there is no edge to measure.
    if (!placement.firstShown || client.isEmpty())
        return;
    if (!placement.edge)
        fail(QStringLiteral("tabs beside the client area"),
             QStringLiteral("the tabs overlap the client rectangle"));
    if (*placement.edge != reported.align)
        fail(QStringLiteral("applied edge"),
             QStringLiteral("tabs stand on edge %1, the strip reports Align %2")
                 .arg(QString::number(*placement.edge), QString::number(reported.align)));
    // A single row is fine with MultiLine on, since few tabs need no second one; several rows
    // without it are not.
    if (placement.rows > 1 && !reported.multiLine)
        fail(QStringLiteral("applied rows"),
             QStringLiteral("%1 rows of tabs, the strip reports MultiLine off")
                 .arg(QString::number(placement.rows)));
    // Hot tracking as applied: does the tab under the pointer light up?
    const QPoint centre = placement.firstShownPart.center();
    // The centre of the tab's visible part is used, so a tab cut off by the border is still hit.
    // If no widget is found there, the hot tracking check is left out.
    if (QWidget* target = probe_.widgetAt(centre, false)) {
        movePointer(target, target->mapFrom(strip, centre));
        hover(placement.firstShown, reported);
    }
}

// Exactly the tab at the 0 based index under must be lit, and none if under is empty or hot
// tracking is off. The rule holds for the project's own strip alone, so nothing is checked without
// ownStripRules_.
void WindowChecks::hover(std::optional<int> under, const StripStyle& style) const {
    if (!ownStripRules_)
        return;
    const std::vector<QAccessibleInterface*> tabs = probe_.pageTabs();
    for (int i = 0; i < int(tabs.size()); ++i) {
        const bool lit = tabs[std::size_t(i)]->state().hotTracked;
        const bool expected = style.hotTrack && under == i;
        if (lit != expected)
            fail(QStringLiteral("hot tracking"),
                 QStringLiteral("tab %1 lit %2 with the pointer on tab %3, hot tracking %4")
                     .arg(QString::number(i + 1), QString::number(lit),
                          QString::number(under ? *under + 1 : 0),
                          QString::number(style.hotTrack)));
    }
}

} // namespace reliability
