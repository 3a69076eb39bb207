#pragma once

#include "hosting/dispatch.h"
#include "hosting/variant.h"

#include <cstdint>
#include <span>

namespace hosting {

// The description of a component kind's members and events, as a type library gives
// it: what the host passes, in which form, and what it takes back. The host calls by
// dispatch id alone; the names are for messages and for people.

// How the host uses a member.
enum class MemberUse : std::uint8_t {
    Read,      // invoked for a value
    Write,     // a property put of one value, never a put by reference
    ReadWrite, // both
    Call,      // a method call whose result the host ignores
};

// How an argument comes: by value, or either by value or as a reference to a variant
// that holds it. The host never reads a reference back, except an event's cancel flag,
// which the component reads back after the handler ran.
enum class Passing : std::uint8_t { ByValue, ByValueOrReference, ByReference };

struct ContractArgument {
    const char* name;
    VarType type;
    // A second type the host passes in the same place, or Empty.
    VarType otherType = VarType::Empty;
    Passing passing = Passing::ByValue;
    // The host may leave it out; only the last arguments are optional.
    bool optional = false;
};

struct ContractMember {
    DispId id;
    const char* name;
    MemberUse use;
    // The arguments of a read or a call; a write passes its value alone.
    std::span<const ContractArgument> arguments;
    // What a read gives and a write passes; Empty for a call.
    VarType valueType = VarType::Empty;
};

struct ContractEvent {
    DispId id;
    const char* name;
    std::span<const ContractArgument> arguments;
};

// The member with this id, or null.
constexpr const ContractMember* findMember(std::span<const ContractMember> members, DispId id) {
    for (const ContractMember& member : members)
        if (member.id == id)
            return &member;
    return nullptr;
}

constexpr const ContractEvent* findEvent(std::span<const ContractEvent> events, DispId id) {
    for (const ContractEvent& event : events)
        if (event.id == id)
            return &event;
    return nullptr;
}

// Whether no two members share an id, nor one of them an id of the other table (the
// container's reserved ids).
constexpr bool distinctIds(std::span<const ContractMember> members,
                           std::span<const ContractMember> reserved = {}) {
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (findMember(reserved, members[i].id))
            return false;
        for (std::size_t j = i + 1; j < members.size(); ++j)
            if (members[i].id == members[j].id)
                return false;
    }
    return true;
}

} // namespace hosting
