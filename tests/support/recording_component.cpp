/*
 * Fakes for a window's components, dialogs and random numbers, which record what is asked of them
 * and answer as the test scripted. The registration puts factories in the registry; when one runs,
 * it builds a recording component, keeps a shared pointer for the test, runs the prepare hook and
 * hands the component over. Calls then arrive in invoke(), which logs them before it looks for an
 * answer.
 */
#include "tests/support/recording_component.h"

#include "components/image_list.h"
#include "components/tab_strip.h"
#include "hosting/runtime_error.h"
#include "runtime/component_registry.h"

namespace testing {

QString RecordedCall::toString() const {
    // Going through quint32 prints a negative id as its 32-bit pattern, not with a minus sign: -5
    // becomes 0xfffffffb.
    QString line = hosting::invokeKindName(kind) + QStringLiteral(" 0x") +
                   QString::number(static_cast<quint32>(id), 16);
    for (std::size_t i = 0; i < arguments.size(); ++i)
        line += (i == 0 ? QStringLiteral(" (") : QStringLiteral(", ")) + argumentTypes[int(i)] +
                QLatin1Char(' ') +
                (arguments[i].type() == hosting::VarType::Object ? QStringLiteral("object")
                                                                 : arguments[i].toText());
    if (!arguments.empty())
        line += QLatin1Char(')');
    return line;
}

RecordingComponent::RecordingComponent(const hosting::ComponentSite& site, bool visible)
    : events_(site.events) {
    if (visible) {
        widget_ = new QWidget(site.parent);
        widget_->setObjectName(QStringLiteral("recordingComponent"));
        widget_->setFocusPolicy(Qt::StrongFocus);
    }
}

RecordingComponent::~RecordingComponent() {
    // Null for a windowless component, where delete does nothing; a child widget takes itself off
    // its parent.
    delete widget_;
}

hosting::Variant RecordingComponent::invoke(hosting::DispId id, hosting::InvokeKind kind,
                                            std::span<const hosting::Variant> args) {
    RecordedCall call{id, kind, {}, {}};
    for (const hosting::Variant& argument : args) {
        call.arguments.push_back(argument.value());
        call.argumentTypes << argument.typeName();
    }
    // Logged before answering, so a call whose answer throws, as after failOn(), is still in
    // calls().
    calls_.push_back(call);
    if (const auto it = answers_.constFind(id); it != answers_.constEnd())
        return (*it)(args);
    // Reached without an answer function. The last argument is the value put; values are keyed by
    // id alone, so an indexed put overwrites the one before, whatever its index.
    if (kind == hosting::InvokeKind::PropertyPut && !args.empty()) {
        values_[id] = args.back().value();
        return {};
    }
    return values_.value(id);
}

void RecordingComponent::failOn(hosting::DispId id, const QString& description) {
    setAnswer(id, [description](std::span<const hosting::Variant>) -> hosting::Variant {
        throw hosting::RuntimeError(description);
    });
}

QStringList RecordingComponent::callLines() const {
    QStringList lines;
    for (const RecordedCall& call : calls_)
        lines << call.toString();
    return lines;
}

void RecordingComponent::raise(hosting::DispId event, std::vector<hosting::Variant> args) {
    events_->raiseEvent(event, args);
}

void RecordingRegistration::registerIn(rt::ComponentRegistry& registry) {
    registry.registerClass(
        QString::fromLatin1(components::TabStripProgId),
        [this](const hosting::StoredSettings& settings, const hosting::ComponentSite& site) {
            // A second creation replaces the pointer, so the test sees the latest instance. The
            // lambda holds this, so the registration must outlive the factory's use.
            tabStrip = std::make_shared<RecordingComponent>(site, !tabStripWindowless);
            tabStrip->settings_ = settings;
            if (prepareTabStrip)
                prepareTabStrip(*tabStrip);
            return std::static_pointer_cast<hosting::Component>(tabStrip);
        });
    registry.registerClass(
        QString::fromLatin1(components::ImageListProgId),
        [this](const hosting::StoredSettings& settings, const hosting::ComponentSite& site) {
            imageList = std::make_shared<RecordingComponent>(site, false);
            imageList->settings_ = settings;
            if (prepareImageList)
                prepareImageList(*imageList);
            return std::static_pointer_cast<hosting::Component>(imageList);
        });
}

int ScriptedDialogs::messageBox(const QString& prompt, int flags) {
    // Recorded before onShow runs, so the hook finds this box at the end of shown and can still
    // queue its answer.
    shown.push_back({QStringLiteral("message"), prompt, flags, {}});
    if (onShow)
        onShow();
    if (messageAnswers.empty())
        return 1;
    const int answer = messageAnswers.front();
    messageAnswers.pop_front();
    return answer;
}

QString ScriptedDialogs::inputBox(const QString& prompt, const QString& defaultText) {
    shown.push_back({QStringLiteral("input"), prompt, 0, defaultText});
    if (onShow)
        onShow();
    if (inputAnswers.empty())
        return defaultText;
    QString answer = inputAnswers.front();
    inputAnswers.pop_front();
    return answer;
}

float FixedRandom::next() {
    // Counted even when there are no values. With values 0.2 and 0.7 the draws give 0.2, 0.7, 0.7;
    // the empty case returns first because size() - 1 would wrap.
    const auto drawn = static_cast<std::size_t>(draws_++);
    if (values_.empty())
        return 0.0f;
    return values_[std::min(drawn, values_.size() - 1)];
}

} // namespace testing
