#pragma once

#include "hosting/contract.h"

namespace hosting {

// Members that the window answers itself for every hosted visible component, and the
// focus events it raises for one. The dispatch ids are reserved: a component must not
// use them for members of its own. Places are in the container's twips.
namespace ContainerMember {
constexpr DispId Left = static_cast<DispId>(0x80010003);
constexpr DispId Top = static_cast<DispId>(0x80010004);
constexpr DispId Width = static_cast<DispId>(0x80010005);
constexpr DispId Height = static_cast<DispId>(0x80010006);
constexpr DispId Visible = static_cast<DispId>(0x80010007);
constexpr DispId Move = static_cast<DispId>(0x80011002);
constexpr DispId SetFocus = static_cast<DispId>(0x80011003);
} // namespace ContainerMember

namespace ContainerEvent {
constexpr DispId GotFocus = static_cast<DispId>(0x80011100);
constexpr DispId LostFocus = static_cast<DispId>(0x80011101);
} // namespace ContainerEvent

namespace container_members_detail {
// Left alone is required; what Move leaves out keeps its value.
inline constexpr ContractArgument MoveArguments[] = {
    {"left", VarType::R4},
    {"top", VarType::R4, VarType::Empty, Passing::ByValue, true},
    {"width", VarType::R4, VarType::Empty, Passing::ByValue, true},
    {"height", VarType::R4, VarType::Empty, Passing::ByValue, true},
};
} // namespace container_members_detail

inline constexpr ContractMember ContainerMembers[] = {
    {ContainerMember::Left, "Left", MemberUse::ReadWrite, {}, VarType::R4},
    {ContainerMember::Top, "Top", MemberUse::ReadWrite, {}, VarType::R4},
    {ContainerMember::Width, "Width", MemberUse::ReadWrite, {}, VarType::R4},
    {ContainerMember::Height, "Height", MemberUse::ReadWrite, {}, VarType::R4},
    {ContainerMember::Visible, "Visible", MemberUse::ReadWrite, {}, VarType::Bool},
    {ContainerMember::Move, "Move", MemberUse::Call, container_members_detail::MoveArguments},
    {ContainerMember::SetFocus, "SetFocus", MemberUse::Call, {}},
};

// Raised, with no arguments, as the focus enters the component's widget or one of its
// children, and as it leaves for another control of the same window.
inline constexpr ContractEvent ContainerEvents[] = {
    {ContainerEvent::GotFocus, "GotFocus", {}},
    {ContainerEvent::LostFocus, "LostFocus", {}},
};

} // namespace hosting
