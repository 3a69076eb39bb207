#include "components/member_failure.h"

#include "hosting/runtime_error.h"

namespace components {

namespace {

QString memberText(const char* component, std::span<const hosting::ContractMember> members,
                   hosting::DispId id) {
    const hosting::ContractMember* found = hosting::findMember(members, id);
    const QString member =
        found ? QLatin1String(found->name)
              : QStringLiteral("0x%1").arg(static_cast<quint32>(id), 8, 16, QLatin1Char('0'));
    return QLatin1String(component) + QLatin1Char('.') + member;
}

} // namespace

hosting::Variant invokeMember(hosting::Dispatch& object, const char* component,
                              std::span<const hosting::ContractMember> members, hosting::DispId id,
                              hosting::InvokeKind kind, std::span<const hosting::Variant> args) {
    hosting::Variant result;
    try {
        result = object.invoke(id, kind, args);
    } catch (const hosting::RuntimeError& error) {
        // An empty description used to show as an empty box.
        if (!error.description().trimmed().isEmpty())
            throw;
        throw hosting::RuntimeError(memberText(component, members, id) +
                                    QStringLiteral(" failed without saying why"));
    } catch (const std::exception& error) {
        const QString what = QString::fromLocal8Bit(error.what()).trimmed();
        throw hosting::RuntimeError(
            memberText(component, members, id) + QStringLiteral(" failed") +
            (what.isEmpty() ? QStringLiteral(" without saying why") : QStringLiteral(": ") + what));
    } catch (...) {
        // Something that is no exception class at all (a component threw 42) used to
        // end the program.
        throw hosting::RuntimeError(memberText(component, members, id) +
                                    QStringLiteral(" failed with something that is not an error "
                                                   "and carries no description"));
    }
    // A reference may point into the component's memory, or into none: it is refused
    // before anything reads through it.
    if (result.isByRef())
        throw hosting::RuntimeError(memberText(component, members, id) +
                                    QStringLiteral(" gave its result by reference, which a result "
                                                   "may not be"));
    return result;
}

} // namespace components
