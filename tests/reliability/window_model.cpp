/*
 * Replays the journal of one step against a mirror of the tabs and predicts the log lines, the
 * last tab click and whether the layout ran. The method apply walks the entries in order: focus
 * and strip events become log lines, while boxes and draws wait for the command entry after them,
 * where applyCommand checks them and changes the tabs. A mismatch ends in fail, when earlier
 * entries may already have changed the tabs, so takeState has to realign the model before a run
 * goes on. Styles change through takeStyle or takeState, not through a predicted Rebuild.
 */
#include "tests/reliability/window_model.h"

#include "components/tab_strip.h"
#include "runtime/dialogs.h"
#include "tests/reliability/hostile_corpus.h"
#include "tests/reliability/monkey_action.h"
#include "tests/reliability/monkey_failure.h"

#include <cmath>
#include <vector>

namespace reliability {

namespace {

const QString insertPrompt =
    QStringLiteral("Insert Before Which Tab? (Enter 1 based index or key)");
const QString removePrompt = QStringLiteral("Which Tab?");
const QString removeAllPrompt = QStringLiteral("Are you sure you want to remove all tabs?");
constexpr int exclamationOk = rt::MsgBox::Exclamation | rt::MsgBox::OkOnly;
constexpr int questionYesNo = rt::MsgBox::Question | rt::MsgBox::YesNo;
constexpr int stockImages = 6;

// To the nearest whole number, a half to the even neighbour: the monkey's own, so that
// a fault in the program's conversion cannot hide in the oracle too.
std::int32_t nearestEven(double x) {
    // Taking the floor first keeps the fraction between 0 and 1 for negative values too. So 2.5
    // gives 2, 3.5 gives 4, and -0.5 has the odd floor -1 and goes up to 0.
    const double below = std::floor(x);
    const double fraction = x - below;
    const bool up = fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0);
    return static_cast<std::int32_t>(up ? below + 1 : below);
}

// A draw of 0.5 gives "Test51". Nearby draws round to the same number, so a generated key can
// already be in use.
QString generatedName(double draw) {
    return QStringLiteral("Test") + QString::number(nearestEven(draw * 100 + 1));
}

} // namespace

StepPrediction WindowModel::apply(const Journal& journal, const StyleFrame& frame, bool resized) {
    StepPrediction prediction;
    prediction.layoutRan = resized;
    // Boxes and draws not yet claimed by a command. The journal holds them ahead of the CommandRan
    // entry they belong to, so they are gathered here and dropped once that command is judged.
    Journal pending;
    for (const JournalEntry& entry : journal) {
        switch (entry.kind) {
        case JournalEntry::FocusIn:
            prediction.lines << QStringLiteral("GotFocus");
            break;
        case JournalEntry::FocusOut:
            prediction.lines << QStringLiteral("LostFocus");
            break;
        case JournalEntry::StripEvent:
            if (entry.number == components::TabStripEvent::TabRightClick) {
                prediction.lines << QStringLiteral("TabRightClick");
            } else if (entry.number == components::TabStripEvent::BeforeClick) {
                prediction.lines << tabs_.logLine(QStringLiteral("Tab_BeforeClick:"), entry.tab);
            } else {
                // The strip counts tabs from 1 and the mirror from 0, so a click on tab 3 selects
                // index 2. With several clicks in one step the last one stays in lastTabClick.
                prediction.lastTabClick = entry.tab;
                tabs_.select(entry.tab - 1);
                prediction.lines << tabs_.logLine(QStringLiteral("Tab_Click:"), entry.tab);
            }
            break;
        case JournalEntry::CommandRan:
            if (applyCommand(entry.number, pending, frame, prediction))
                prediction.layoutRan = true;
            pending.clear();
            break;
        default:
            pending.push_back(entry);
            break;
        }
    }
    for (const JournalEntry& left : pending) {
        if (left.kind == JournalEntry::MessageBox)
            fail(QStringLiteral("unexpected message box"),
                 QStringLiteral("flags %1: %2")
                     .arg(QString::number(left.number), left.text.left(200)));
        fail(QStringLiteral("unexpected box or draw"),
             QStringLiteral("a draw or an input box outside any command"));
    }
    return prediction;
}

bool WindowModel::applyCommand(int command, const Journal& pending, const StyleFrame& frame,
                               StepPrediction& prediction) {
    // Draws keep their order, since the commands read them by position: the first names the tab,
    // the second picks its image. The pointers in messages and input lead into pending, which must
    // stay unchanged until this method returns.
    std::vector<double> draws;
    std::vector<const JournalEntry*> messages;
    const JournalEntry* input = nullptr;
    for (const JournalEntry& entry : pending) {
        if (entry.kind == JournalEntry::Draw)
            draws.push_back(entry.value);
        else if (entry.kind == JournalEntry::MessageBox)
            messages.push_back(&entry);
        else if (entry.kind == JournalEntry::InputBox)
            input = &entry;
    }
    const QString name = QLatin1String(commandButton(command));
    // Holds the command to an exact number of boxes, each with some text. Both expectWarning and
    // AddTab's key check read messages.front() without a test, so a call with count 1 has to come
    // before them.
    const auto expectBoxes = [&](std::size_t count, const QString& why) {
        if (messages.size() != count)
            fail(QStringLiteral("message boxes of %1").arg(name),
                 QStringLiteral("%1 box(es) shown, %2 expected: %3%4")
                     .arg(QString::number(messages.size()), QString::number(count), why,
                          messages.empty()
                              ? QString()
                              : QStringLiteral(" (first: ") + messages.front()->text.left(200) +
                                    QLatin1Char(')')));
        for (const JournalEntry* box : messages)
            if (box->text.trimmed().isEmpty())
                fail(QStringLiteral("error without text"), name);
    };
    // Has to run before draws[0] or draws[1] is read, since those accesses check no bounds.
    const auto expectDraws = [&](std::size_t count) {
        if (draws.size() != count)
            fail(QStringLiteral("draws of %1").arg(name),
                 QStringLiteral("%1 draws, %2 expected")
                     .arg(QString::number(draws.size()), QString::number(count)));
    };
    const auto expectInput = [&](const QString& prompt) -> QString {
        if (!input || input->text != prompt)
            fail(QStringLiteral("input box of %1").arg(name),
                 QStringLiteral("no box \"%1\"").arg(prompt));
        // With no tab selected the offered answer must be empty; QString compares a null string
        // equal to an empty one.
        const QString offered = tabs_.selected() ? tabs_.at(*tabs_.selected()).key : QString();
        if (input->extra != offered)
            fail(QStringLiteral("offered answer"),
                 QStringLiteral("offered %1, the selected tab's key is %2")
                     .arg(shownAnswer(input->extra), shownAnswer(offered)));
        return input->result;
    };
    const auto expectWarning = [&] {
        if (messages.front()->number != exclamationOk)
            fail(QStringLiteral("flags of the warning"), QString::number(messages.front()->number));
    };
    switch (static_cast<Command>(command)) {
    case Command::AddTab: {
        expectDraws(2);
        const QString key = generatedName(draws[0]);
        if (tabs_.hasKey(key)) {
            expectBoxes(1, QStringLiteral("the key ") + key + QStringLiteral(" is in use"));
            if (!messages.front()->text.contains(key))
                fail(QStringLiteral("error names the key"), messages.front()->text.left(200));
            return false;
        }
        expectBoxes(0, QStringLiteral("adding ") + key);
        // The image number runs one lower than in InsertTab: a second draw of 0.5 gives 0.5 * 6 -
        // 1 = 2 here and 3 there.
        tabs_.insert({key, nearestEven(draws[1] * stockImages - 1), key, 0}, std::nullopt);
        // Counted after the insert, so 1 means that the strip was empty before. Otherwise only a
        // multi-line strip runs the layout.
        return tabs_.count() == 1 || style_.multiLine;
    }
    case Command::InsertTab: {
        const QString answer = expectInput(insertPrompt);
        if (answer.isEmpty()) {
            expectDraws(0);
            expectBoxes(0, QStringLiteral("cancelled"));
            return false;
        }
        expectDraws(2);
        const QString key = generatedName(draws[0]);
        const std::optional<int> insertBefore = tabs_.resolve(answer);
        const QString what =
            QStringLiteral("inserting ") + key + QStringLiteral(" before ") + shownAnswer(answer);
        // An unknown position and a key in use end alike: one warning and unchanged tabs, with
        // both draws already made.
        if (!insertBefore || tabs_.hasKey(key)) {
            expectBoxes(1, what);
            expectWarning();
            return false;
        }
        expectBoxes(0, what);
        tabs_.insert({key, nearestEven(draws[1] * stockImages), key, 0}, insertBefore);
        return style_.multiLine;
    }
    case Command::RemoveTab: {
        const QString answer = expectInput(removePrompt);
        expectDraws(0);
        if (answer.isEmpty()) {
            expectBoxes(0, QStringLiteral("cancelled"));
            return false;
        }
        const std::optional<int> which = tabs_.resolve(answer);
        if (!which) {
            expectBoxes(1, QStringLiteral("removing ") + shownAnswer(answer));
            expectWarning();
            return false;
        }
        expectBoxes(0, QStringLiteral("removing ") + shownAnswer(answer));
        tabs_.remove(*which);
        // Counted after the removal: only taking out the last tab runs the layout, even in a
        // multi-line strip.
        return tabs_.count() == 0;
    }
    case Command::RemoveAll: {
        expectDraws(0);
        if (messages.empty() || messages.front()->text != removeAllPrompt ||
            messages.front()->number != questionYesNo)
            fail(QStringLiteral("confirmation"),
                 QStringLiteral("no confirmation box with flags 36"));
        // Read before the erase, which takes the confirmation off the list so that expectBoxes(0)
        // can insist that no second box came up.
        const double confirmation = messages.front()->value;
        messages.erase(messages.begin());
        expectBoxes(0, QStringLiteral("removing all"));
        // The box's own answer: a real one that has no such button answers No.
        if (int(confirmation) != rt::MsgBox::Yes)
            return false;
        tabs_.clear();
        return true;
    }
    case Command::Rebuild: {
        expectDraws(0);
        expectBoxes(0, QStringLiteral("rebuilding"));
        // A copy, so that style_ stays as it is until takeStyle brings in what the strip reports.
        // A check box counts as on at the value 1 alone.
        StripStyle written = style_;
        written.buttons = frame.buttons == 1;
        written.multiLine = frame.multiLine == 1;
        written.hotTrack = frame.hotTrack == 1;
        written.align = frame.align;
        // The flat styles are written only when the strip reports buttons after the
        // write; the check of what it reports allows for a strip that turned buttons down.
        written.flatButtons = frame.flatButtons == 1;
        written.flatSeparators = frame.flatSeparators == 1;
        prediction.rebuildWrote = written;
        return true;
    }
    }
    return false;
}

// The mirror takes the tab only when its key was free and no error came. Keys longer than 200
// characters are not looked for in the message.
void WindowModel::applyDispatchAdd(const MirrorTab& tab, const std::optional<QString>& error) {
    if (tabs_.hasKey(tab.key)) {
        if (!error)
            fail(QStringLiteral("AddTab takes a key in use"), shownAnswer(tab.key));
        // The message quotes the key as it is, never read as a format.
        if (tab.key.size() <= 200 && !error->contains(tab.key))
            fail(QStringLiteral("error names the key"),
                 shownAnswer(tab.key) + QStringLiteral(": ") + error->left(300));
    } else if (error) {
        fail(QStringLiteral("AddTab by dispatch refused"),
             shownAnswer(tab.key) + QStringLiteral(": ") + error->left(300));
    } else {
        tabs_.insert(tab, std::nullopt);
    }
}

// Keeps only the place and number of these lines; earlierLine makes their text on demand. There is
// room for one such block, so a second call replaces the first.
void WindowModel::addEarlierLines(int count) {
    baseAt_ = static_cast<int>(log_.size());
    baseLogLines_ = count;
}

QString WindowModel::earlierLine(int index) {
    return QStringLiteral("Earlier line ") + QString::number(index + 1);
}

// The index must lie between 0 and logLineCount() - 1. With 2 lines in log_ when 1000 earlier ones
// are added, indexes 0 and 1 come from log_, 2 to 1001 are generated, and 1002 is log_.at(2).
QString WindowModel::logLine(int index) const {
    if (index < baseAt_)
        return log_.at(index);
    if (index < baseAt_ + baseLogLines_)
        return earlierLine(index - baseAt_);
    return log_.at(index - baseLogLines_);
}

// The log handed over counts as complete, so the generated block is dropped; keeping it would
// shift the later indexes away from log_.
void WindowModel::takeState(TabMirror tabs, const StripStyle& style, QStringList log) {
    tabs_ = std::move(tabs);
    style_ = style;
    log_ = std::move(log);
    baseAt_ = 0;
    baseLogLines_ = 0;
}

} // namespace reliability
