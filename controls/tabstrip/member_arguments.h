#pragma once

#include "hosting/variant.h"

#include <QString>

#include <cstdint>
#include <span>

namespace controls {

// The arguments of one member call, read with the conversions of late binding. A
// value that does not convert fails with a message naming the member, the argument
// and what arrived.
class MemberArguments {
public:
    MemberArguments(QString member, std::span<const rt::Variant> args)
        : member_(std::move(member)), args_(args) {}

    const QString& member() const { return member_; }
    std::size_t count() const { return args_.size(); }
    void requireCount(std::size_t min, std::size_t max) const;
    // Looks through a reference.
    const rt::Variant& at(std::size_t index) const { return args_[index].value(); }

    std::int32_t whole(std::size_t index, const QString& what) const;
    QString text(std::size_t index, const QString& what) const;
    bool boolean(std::size_t index, const QString& what) const;

    [[noreturn]] void fail(const QString& message) const;

private:
    template <typename Convert>
    auto convert(std::size_t index, const QString& what, const QString& expected,
                 Convert conversion) const;

    QString member_;
    std::span<const rt::Variant> args_;
};

} // namespace controls
