#pragma once

#include "tests/reliability/journal.h"
#include "tests/reliability/tab_mirror.h"

#include <QStringList>

#include <cstdint>
#include <optional>

namespace reliability {

// The strip's styles, as it reports them.
struct StripStyle {
    bool multiLine = false, buttons = false, flatButtons = false, flatSeparators = false,
         hotTrack = true;
    int align = 0;
    bool operator==(const StripStyle&) const = default;
};

// What the style frame showed as a step began: the check boxes' values and the
// alignment list's index.
struct StyleFrame {
    int multiLine = 0, buttons = 0, flatSeparators = 0, flatButtons = 0, hotTrack = 0;
    int align = 0;
};

// What the window should have done in one step.
struct StepPrediction {
    QStringList lines;                        // the log lines the step adds, in order
    std::optional<std::int32_t> lastTabClick; // lTab of the step's last TabClick
    bool layoutRan = false;
    // What Rebuild wrote, when it ran; the strip may turn down a style it cannot show.
    std::optional<StripStyle> rebuildWrote;
};

// The tester window as its user knows it: the tabs, the styles the strip reported at
// the last Rebuild and the event log, kept from what each step did and never read back
// from the window. It holds no widget.
class WindowModel {
public:
    const TabMirror& tabs() const { return tabs_; }
    const StripStyle& style() const { return style_; }

    // The window's answer to one step, from the journal of what happened in it: the
    // strip's events and the focus give the log lines, the commands with their boxes and
    // draws change the tabs. `resized` tells that the step changed the window's inner
    // size. Throws Failed where the journal shows what the window must not do.
    StepPrediction apply(const Journal& journal, const StyleFrame& frame, bool resized);
    // A script called AddTab with this tab; `error` is what the call raised.
    void applyDispatchAdd(const MirrorTab& tab, const std::optional<QString>& error);
    // A tab added before the first step.
    void addTab(const MirrorTab& tab) { tabs_.insert(tab, std::nullopt); }
    // What the strip reports after Rebuild is what every later step expects.
    void takeStyle(const StripStyle& reported) { style_ = reported; }

    // Lines put into the log before the first step, numbered.
    void addEarlierLines(int count);
    static QString earlierLine(int index);
    int logLineCount() const { return baseLogLines_ + static_cast<int>(log_.size()); }
    QString logLine(int index) const;
    // The lines a step added, once they are found to be the expected ones.
    void logAdded(const QStringList& lines) { log_ << lines; }

    // After a failure: the window's state becomes the model's, so that a run goes on.
    void takeState(TabMirror tabs, const StripStyle& style, QStringList log);

private:
    // Returns whether the command runs the layout.
    bool applyCommand(int command, const Journal& pending, const StyleFrame& frame,
                      StepPrediction& prediction);

    TabMirror tabs_ = TabMirror::startUp();
    StripStyle style_;
    QStringList log_;      // the lines since the session began
    int baseAt_ = 0;       // where the lines put in before the first step begin
    int baseLogLines_ = 0; // and how many they are
};

} // namespace reliability
