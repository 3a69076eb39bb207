/*
 * Turns a seed into a fixed list of simulated user steps. One generator feeds the whole loop: each
 * pass rolls the kind of step, then its operands, then the answers and draws it carries. Each draw
 * moves the generator on, so adding, dropping or reordering one changes the steps that follow for
 * the same seed. The C++ standard fixes mt19937_64 but not the distributions, so another standard
 * library may give another list.
 */
#include "tests/reliability/action_generator.h"

#include "tests/reliability/hostile_corpus.h"

#include <cmath>
#include <random>

namespace reliability {

namespace {

// Keys a user presses while wandering through the window.
constexpr int keys[] = {Qt::Key_Tab,     Qt::Key_Backtab, Qt::Key_Left,   Qt::Key_Right,
                        Qt::Key_Up,      Qt::Key_Down,    Qt::Key_Home,   Qt::Key_End,
                        Qt::Key_Space,   Qt::Key_Return,  Qt::Key_Escape, -Qt::Key_Tab,
                        -Qt::Key_Backtab};

constexpr char accessLetters[] = {'a', 'i', 'r', 'l', 'm', 'b', 'f', 'h', 's', 'x'};

// Draws at the ends and at the halves of the rounding, and ordinary ones.
float pickDraw(std::mt19937_64& rng) {
    static const float edges[] = {
        0.0f, std::nextafter(1.0f, 0.0f), 0.005f, 0.015f, 0.25f, 0.5f, 0.75f, 1.0f / 12};
    std::uniform_int_distribution<int> which(0, 3);
    if (which(rng) == 0)
        return edges[std::uniform_int_distribution<std::size_t>(0, std::size(edges) - 1)(rng)];
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(rng);
}

// Six equally likely rolls: 3 and 4 share the default, so a third of the lengths fall in 241 to
// 15000 and a sixth in each other class.
int pickLength(std::mt19937_64& rng) {
    // 0, below twice the strip's margin, ordinary, large.
    switch (std::uniform_int_distribution<int>(0, 5)(rng)) {
    case 0:
        return 0;
    case 1:
        return std::uniform_int_distribution<int>(1, 239)(rng);
    case 2:
        return 240;
    case 5:
        return std::uniform_int_distribution<int>(20000, 60000)(rng);
    default:
        return std::uniform_int_distribution<int>(241, 15000)(rng);
    }
}

} // namespace

std::vector<MonkeyAction> generateActions(std::uint64_t seed, int count) {
    std::mt19937_64 rng(seed);
    // n must be at least 1, as 0 would ask for the range 0 to -1; the lists indexed through this
    // must therefore not be empty.
    const auto below = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    std::vector<MonkeyAction> actions;
    actions.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        MonkeyAction action;
        // The bounds below are cumulative, so a kind's share is its bound less the one before:
        // Command takes rolls 37 to 59, 23 in 100. Raising one bound alone takes steps from the
        // next kind.
        const int roll = below(100);
        if (roll < 25) {
            action.kind = ActionKind::ClickTab;
            action.a = below(120);
            action.b = below(5);
            action.rightButton = below(6) == 0;
        } else if (roll < 29) {
            action.kind = ActionKind::Hover;
            action.a = below(120);
        } else if (roll < 31) {
            action.kind = ActionKind::Wheel;
            // One to three notches either way, never 0.
            action.a = below(2) == 0 ? -1 - below(3) : 1 + below(3);
        } else if (roll < 32) {
            action.kind = ActionKind::DoubleClick;
            action.a = below(120);
        } else if (roll < 33) {
            action.kind = ActionKind::Drag;
            action.a = below(120);
            action.b = below(120);
        } else if (roll < 35) {
            action.kind = ActionKind::ScrollArrow;
            action.a = below(3) == 0;
            action.b = below(2);
        } else if (roll < 37) {
            action.kind = ActionKind::AddTabByDispatch;
            action.a = below(int(hostileTabTexts().size()));
            action.b = below(int(hostileTabTexts().size()));
        } else if (roll < 60) {
            action.kind = ActionKind::Command;
            // Adding more often than removing keeps the strip populated.
            static const int weights[] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 4, 4};
            // Of the 11 entries AddTab has 4, RemoveAll 1 and the other three commands 2 each.
            action.a = weights[below(int(std::size(weights)))];
            action.viaMouse = below(2) == 0;
        } else if (roll < 68) {
            action.kind = ActionKind::ToggleBox;
            action.a = below(5);
        } else if (roll < 73) {
            action.kind = ActionKind::ChangeAlign;
            action.a = below(2) == 0 ? -1 : 1;
        } else if (roll < 87) {
            action.kind = ActionKind::Key;
            action.a = keys[below(int(std::size(keys)))];
        } else if (roll < 89) {
            // Few: each waits for the button's press animation.
            action.kind = ActionKind::AccessKey;
            action.a = accessLetters[below(int(std::size(accessLetters)))];
        } else {
            action.kind = ActionKind::Resize;
            action.a = pickLength(rng);
            action.b = pickLength(rng);
        }
        const auto& corpus = hostileAnswers();
        // No answer, a number and a corpus text come up in 1, 3 and 6 steps of 10.
        const int answerRoll = below(10);
        if (answerRoll == 0)
            action.inputAnswer.reset();
        else if (answerRoll < 4)
            action.inputAnswer = QString::number(below(12)); // positions, mostly in range
        else
            action.inputAnswer = corpus[std::size_t(below(int(corpus.size())))];
        const auto& messages = messageAnswers();
        // 6 is also among the seven listed values, so it comes up in 1/2 + 1/14 = 4/7 of the
        // steps.
        action.messageAnswer =
            below(2) == 0 ? 6 : messages[std::size_t(below(int(messages.size())))];
        // Braces evaluate left to right, which fixes the order of the two draws; plain function
        // arguments would not.
        action.draws = {pickDraw(rng), pickDraw(rng)};
        actions.push_back(action);
    }
    return actions;
}

} // namespace reliability
