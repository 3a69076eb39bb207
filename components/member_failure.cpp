#include "components/member_failure.h"

#include "hosting/runtime_error.h"

namespace components {

namespace {

QString memberText(const char* component, std::span<const rt::ContractMember> members,
                   rt::DispId id) {
    const rt::ContractMember* found = rt::findMember(members, id);
    const QString member =
        found ? QLatin1String(found->name)
              : QStringLiteral("0x%1").arg(static_cast<quint32>(id), 8, 16, QLatin1Char('0'));
    return QLatin1String(component) + QLatin1Char('.') + member;
}

} // namespace

rt::Variant invokeMember(rt::Dispatch& object, const char* component,
                         std::span<const rt::ContractMember> members, rt::DispId id,
                         rt::InvokeKind kind, std::span<const rt::Variant> args) {
    rt::Variant result;
    try {
        result = object.invoke(id, kind, args);
    } catch (const rt::RuntimeError& error) {
        // An empty description used to show as an empty box.
        if (!error.description().trimmed().isEmpty())
            throw;
        throw rt::RuntimeError(memberText(component, members, id) +
                               QStringLiteral(" failed without saying why"));
    } catch (const std::exception& error) {
        const QString what = QString::fromLocal8Bit(error.what()).trimmed();
        throw rt::RuntimeError(
            memberText(component, members, id) + QStringLiteral(" failed") +
            (what.isEmpty() ? QStringLiteral(" without saying why") : QStringLiteral(": ") + what));
    } catch (...) {
        // Something that is no exception class at all (a component threw 42) used to
        // end the program.
        throw rt::RuntimeError(memberText(component, members, id) +
                               QStringLiteral(" failed with something that is not an error "
                                              "and carries no description"));
    }
    // A reference may point into the component's memory, or into none: it is refused
    // before anything reads through it.
    if (result.isByRef())
        throw rt::RuntimeError(memberText(component, members, id) +
                               QStringLiteral(" gave its result by reference, which a result "
                                              "may not be"));
    return result;
}

} // namespace components
