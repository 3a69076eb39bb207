#pragma once

#include "hosting/dispatch.h"

#include <QString>

#include <cstdint>
#include <span>

namespace qtabbarstrip {

// One call of a member: its name, kind and arguments, read with late binding's
// conversions. Every failure names the member and the argument, and says what came.
class CallArguments {
public:
    CallArguments(QString member, rt::InvokeKind kind, std::span<const rt::Variant> args)
        : member_(std::move(member)), kind_(kind), args_(args) {}

    const QString& member() const { return member_; }
    rt::InvokeKind kind() const { return kind_; }
    std::size_t count() const { return args_.size(); }

    // Refuses a call of another kind, or with a count of arguments outside min..max.
    void expect(rt::InvokeKind kind, std::size_t min, std::size_t max) const;
    // A property: a read with none, or a put with one.
    void expectProperty() const;

    // The value itself, through a by-reference argument.
    const rt::Variant& at(std::size_t index) const { return args_[index].value(); }
    std::int32_t whole(std::size_t index, const QString& what) const;
    QString text(std::size_t index, const QString& what) const;
    bool truth(std::size_t index, const QString& what) const;

    [[noreturn]] void fail(const QString& message) const;

private:
    template <typename Conversion>
    auto converted(std::size_t index, const QString& what, const QString& expected,
                   Conversion conversion) const;
    [[noreturn]] void refuse(std::size_t index, const QString& what, const QString& expected,
                             const QString& cause) const;

    QString member_;
    rt::InvokeKind kind_;
    std::span<const rt::Variant> args_;
};

} // namespace qtabbarstrip
