/*
 * Wraps a component in a decorator that forwards each call to it and writes the call to the
 * journal. journaled() picks the wrapper: one that also implements hosting::ImageSource when the
 * component does, the plain one otherwise. In invoke() a journal::Step is opened before the call
 * is forwarded and is given the result or the exception afterwards, so callers see the same values
 * and exceptions as without the journal.
 */
#include "journaled_component.h"

#include "call_journal.h"
#include "escaped_exception.h"

#include "hosting/image_source.h"
#include "hosting/runtime_error.h"

#include <QStringList>

namespace conformance {

namespace {

QString memberName(hosting::DispId id, Members members) {
    for (const hosting::ContractMember& member : members)
        if (member.id == id)
            return QString::fromLatin1(member.name);
    // An id missing from the table still gets a readable name. The cast to unsigned keeps a
    // negative id free of a minus sign: -1 shows as "member 0xffffffff".
    return QStringLiteral("member 0x") + QString::number(quint32(id), 16);
}

// "TabText(VT_I4 3)": a call as the journal shows it.
QString callText(const QString& object, Members members, hosting::DispId id,
                 hosting::InvokeKind kind, std::span<const hosting::Variant> args) {
    QStringList shown;
    for (const hosting::Variant& arg : args)
        shown << arg.debugText();
    const QString member = memberName(id, members);
    const QString prefix = object.isEmpty() ? QString() : object + QLatin1Char(' ');
    switch (kind) {
    case hosting::InvokeKind::PropertyPut:
        return prefix + member + QStringLiteral(" = ") + shown.join(QStringLiteral(", "));
    case hosting::InvokeKind::PropertyGet:
        // A read without arguments shows as the bare name; one with arguments leaves the switch
        // and takes the call form with parentheses.
        if (args.empty())
            return prefix + member;
        break;
    case hosting::InvokeKind::Method:
        break;
    }
    return prefix + member + QLatin1Char('(') + shown.join(QStringLiteral(", ")) + QLatin1Char(')');
}

class JournaledComponent : public hosting::Component {
public:
    JournaledComponent(std::shared_ptr<hosting::Component> inner, QString name, Members members)
        : inner_(std::move(inner)), name_(std::move(name)), members_(members) {}

    hosting::Variant invoke(hosting::DispId id, hosting::InvokeKind kind,
                            std::span<const hosting::Variant> args) override {
        // The step must exist before the call is forwarded, or a call that never returns would
        // leave no trace of its start.
        journal::Step step(callText(name_, members_, id, kind, args));
        try {
            hosting::Variant result = inner_->invoke(id, kind, args);
            // Only a property read has its value written down; a method's result is returned
            // without being noted.
            step.done(kind == hosting::InvokeKind::PropertyGet
                          ? QStringLiteral("= ") + result.debugText()
                          : QString());
            return result;
        } catch (...) {
            // The exception is described while it is still being handled, and the bare throw then
            // passes on the same object with its type unchanged.
            step.done(QStringLiteral("raised ") + describeCurrentException());
            throw;
        }
    }
    QWidget* widget() const override { return inner_->widget(); }

protected:
    std::shared_ptr<hosting::Component> inner_;
    QString name_;
    Members members_;
};

// An image list's pictures stay reachable through the journal, as a strip finds them.
class JournaledImageSource final : public JournaledComponent, public hosting::ImageSource {
public:
    JournaledImageSource(std::shared_ptr<hosting::Component> inner, QString name, Members members,
                         const hosting::ImageSource& pictures)
        : JournaledComponent(std::move(inner), std::move(name), members), pictures_(pictures) {}

    int pictureCount() const override {
        journal::Step step(name_ + QStringLiteral(" pictureCount()"));
        return pictures_.pictureCount();
    }
    QImage picture(int index) const override {
        journal::Step step(name_ + QStringLiteral(" picture(") + QString::number(index) +
                           QLatin1Char(')'));
        return pictures_.picture(index);
    }

private:
    // Refers into the component that inner_ owns, so it stays valid as long as this wrapper holds
    // inner_.
    const hosting::ImageSource& pictures_;
};

} // namespace

std::shared_ptr<hosting::Component> journaled(std::shared_ptr<hosting::Component> component,
                                              const QString& name, Members members) {
    if (!component)
        return component;
    // The plain wrapper must not implement ImageSource, or a dynamic_cast such as the one in
    // picturesMatchStoredRecord would find pictures where the component has none.
    if (const auto* pictures = dynamic_cast<const hosting::ImageSource*>(component.get()))
        return std::make_shared<JournaledImageSource>(component, name, members, *pictures);
    return std::make_shared<JournaledComponent>(std::move(component), name, members);
}

} // namespace conformance
