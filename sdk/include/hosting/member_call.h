#pragma once

#include "hosting/dispatch.h"
#include "hosting/hosting_export.h"

#include <QString>

#include <cstdint>
#include <span>

namespace hosting {

// One call of a component's member: its name, kind and arguments, read with late
// binding's conversions. Every failure throws RuntimeError naming the member and the
// argument, and says what came, so that a wrong call reads as such:
//
//   const MemberCall call(QStringLiteral("TabText"), kind, args);
//   call.expect(InvokeKind::PropertyGet, 1, 1);
//   const std::int32_t index = call.whole(0, QStringLiteral("the tab index"));
class HOSTING_EXPORT MemberCall {
public:
    MemberCall(QString member, InvokeKind kind, std::span<const Variant> args)
        : member_(std::move(member)), kind_(kind), args_(args) {}

    const QString& member() const { return member_; }
    InvokeKind kind() const { return kind_; }
    std::size_t count() const { return args_.size(); }

    // Refuses a call of another kind, or with a count of arguments outside min..max.
    void expect(InvokeKind kind, std::size_t min, std::size_t max) const;
    // A property: a read with no argument, or a put with one; a method call is refused.
    void expectProperty() const;
    // Refuses a count of arguments outside min..max.
    void requireCount(std::size_t min, std::size_t max) const;

    // The value itself, through a by-reference argument.
    const Variant& at(std::size_t index) const { return args_[index].value(); }
    // Conversions of late binding; Null and objects stand for no number, text or truth
    // value here, although late binding would turn some of them into one.
    std::int32_t whole(std::size_t index, const QString& what) const;
    QString text(std::size_t index, const QString& what) const;
    bool boolean(std::size_t index, const QString& what) const;

    // Throws RuntimeError("<member>: <message>").
    [[noreturn]] void fail(const QString& message) const;

private:
    template <typename Conversion>
    auto converted(std::size_t index, const QString& what, const QString& expected,
                   Conversion conversion) const;
    [[noreturn]] void refuse(std::size_t index, const QString& what, const QString& expected,
                             const QString& cause) const;

    QString member_;
    InvokeKind kind_;
    std::span<const Variant> args_;
};

} // namespace hosting
