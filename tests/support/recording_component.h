#pragma once

#include "hosting/component.h"
#include "runtime/component_registry.h"
#include "runtime/dialogs.h"
#include "runtime/random_source.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace testing {

// One call as a component saw it: the member, the kind and each argument's type and
// value, by-reference arguments marked as such.
struct RecordedCall {
    hosting::DispId id;
    hosting::InvokeKind kind;
    std::vector<hosting::Variant> arguments; // copies; references show as their values
    QStringList argumentTypes;               // "VT_I4", "VT_BYREF|VT_BSTR", ...

    QString toString() const;
};

// A fake component that records every call and answers as the test says. A put stores
// the value so that a later get reads it back, like a property; a test may instead give
// a member an answer function, or make it fail.
class RecordingComponent final : public hosting::Component {
public:
    using Answer = std::function<hosting::Variant(std::span<const hosting::Variant>)>;

    explicit RecordingComponent(const hosting::ComponentSite& site, bool visible);
    ~RecordingComponent() override;

    hosting::Variant invoke(hosting::DispId id, hosting::InvokeKind kind,
                            std::span<const hosting::Variant> args) override;
    QWidget* widget() const override { return widget_; }

    void setValue(hosting::DispId id, hosting::Variant value) { values_[id] = std::move(value); }
    void setAnswer(hosting::DispId id, Answer answer) { answers_[id] = std::move(answer); }
    void failOn(hosting::DispId id, const QString& description);

    const std::vector<RecordedCall>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    // "get 0x68030002" ... one line per call, for comparing whole sequences.
    QStringList callLines() const;

    // Raises an event to the window, as the real strip would.
    void raise(hosting::DispId event, std::vector<hosting::Variant> args = {});

    const hosting::StoredSettings& storedSettings() const { return settings_; }

private:
    hosting::EventSink* events_;
    QWidget* widget_ = nullptr;
    QHash<hosting::DispId, hosting::Variant> values_;
    QHash<hosting::DispId, Answer> answers_;
    std::vector<RecordedCall> calls_;
    hosting::StoredSettings settings_;
    friend struct RecordingRegistration;
};

// Registers recording fakes under the two ProgIDs and keeps the instances the window
// created, so a test can script and inspect them.
struct RecordingRegistration {
    std::shared_ptr<RecordingComponent> tabStrip;
    std::shared_ptr<RecordingComponent> imageList;
    std::function<void(RecordingComponent&)> prepareTabStrip; // runs at creation
    std::function<void(RecordingComponent&)> prepareImageList;
    // A strip without a widget: the window then calls the container members (Left, Top,
    // Move) on the strip itself, so that they are recorded with the rest.
    bool tabStripWindowless = false;

    void registerIn(rt::ComponentRegistry& registry);
};

// Dialog answers given in advance; every box shown is recorded.
class ScriptedDialogs final : public rt::Dialogs {
public:
    struct Shown {
        QString kind; // "message" or "input"
        QString prompt;
        int flags = 0;
        QString defaultText;
    };

    int messageBox(const QString& prompt, int flags) override;
    QString inputBox(const QString& prompt, const QString& defaultText) override;

    std::deque<int> messageAnswers;   // empty: OK (1)
    std::deque<QString> inputAnswers; // empty: the default text, as pressing OK at once
    std::vector<Shown> shown;
    std::function<void()> onShow; // runs as a box opens
};

// A fixed sequence of draws; past its end it repeats the last value.
class FixedRandom final : public rt::RandomSource {
public:
    explicit FixedRandom(std::vector<float> values) : values_(std::move(values)) {}
    float next() override;
    int draws() const { return draws_; }

private:
    std::vector<float> values_;
    int draws_ = 0;
};

} // namespace testing
