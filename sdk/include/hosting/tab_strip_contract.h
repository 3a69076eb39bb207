#pragma once

#include "hosting/container_members.h"
#include "hosting/contract.h"

namespace hosting {

// The tab strip's contract: what the tester calls on the component it creates for
// "zphTabStrip.TabControl", and the events it handles. A tab is named by its 1-based
// position; an image by its 0-based index into the attached image list.
namespace TabStripMember {
constexpr DispId TabCount = 0x68030002;
constexpr DispId TabKey = 0x68030005;
constexpr DispId TabItemData = 0x68030006;
constexpr DispId TabIcon = 0x68030007;
constexpr DispId TabText = 0x68030008;
constexpr DispId ClientHeight = 0x68030009;
constexpr DispId ClientWidth = 0x6803000A;
constexpr DispId ClientTop = 0x6803000B;
constexpr DispId ClientLeft = 0x6803000C;
constexpr DispId SelectedTab = 0x6803000D;
constexpr DispId ImageList = 0x6803000E;
constexpr DispId MultiLine = 0x68030011;
constexpr DispId FlatButtons = 0x68030012;
constexpr DispId Buttons = 0x68030013;
constexpr DispId HotTrack = 0x68030014;
constexpr DispId FlatSeparators = 0x68030015;
constexpr DispId Align = 0x68030016;
constexpr DispId AddTab = 0x6003001A;
constexpr DispId RemoveTab = 0x6003001B;
constexpr DispId ClearTabs = 0x6003001C;
constexpr DispId Rebuild = 0x6003001E;
} // namespace TabStripMember

namespace TabStripEvent {
constexpr DispId BeforeClick = 1;
constexpr DispId TabClick = 2;
constexpr DispId TabRightClick = 3;
} // namespace TabStripEvent

// The values of Align.
namespace TabStripAlign {
constexpr std::int32_t Top = 0;
constexpr std::int32_t Left = 1;
constexpr std::int32_t Bottom = 2;
constexpr std::int32_t Right = 3;
} // namespace TabStripAlign

namespace tab_strip_contract_detail {
inline constexpr ContractArgument TabIndex[] = {{"index", VarType::I4}};
inline constexpr ContractArgument TabIndexAnyForm[] = {
    {"index", VarType::I4, VarType::Empty, Passing::ByValueOrReference}};
// Insert before: VT_I2 -1 for after the last tab, or a text naming a tab.
inline constexpr ContractArgument AddTabArguments[] = {
    {"caption", VarType::Text, VarType::Empty, Passing::ByValueOrReference},
    {"image", VarType::I4},
    {"insertBefore", VarType::I2, VarType::Text},
    {"key", VarType::Text, VarType::Empty, Passing::ByValueOrReference},
    {"itemData", VarType::I4, VarType::Empty, Passing::ByValue, true},
};
inline constexpr ContractArgument RemoveTabArguments[] = {{"tab", VarType::Text}};
inline constexpr ContractArgument BeforeClickArguments[] = {
    {"lTab", VarType::I4}, {"bCancel", VarType::Bool, VarType::Empty, Passing::ByReference}};
inline constexpr ContractArgument TabClickArguments[] = {{"lTab", VarType::I4}};
} // namespace tab_strip_contract_detail

// Every member in the order of its id.
inline constexpr ContractMember TabStripMembers[] = {
    {TabStripMember::TabCount, "TabCount", MemberUse::Read, {}, VarType::I4},
    {TabStripMember::TabKey, "TabKey", MemberUse::Read, tab_strip_contract_detail::TabIndexAnyForm,
     VarType::Text},
    {TabStripMember::TabItemData, "TabItemData", MemberUse::Read,
     tab_strip_contract_detail::TabIndex, VarType::I4},
    {TabStripMember::TabIcon, "TabIcon", MemberUse::Read, tab_strip_contract_detail::TabIndex,
     VarType::I4},
    {TabStripMember::TabText, "TabText", MemberUse::Read, tab_strip_contract_detail::TabIndex,
     VarType::Text},
    {TabStripMember::ClientHeight, "ClientHeight", MemberUse::Read, {}, VarType::I4},
    {TabStripMember::ClientWidth, "ClientWidth", MemberUse::Read, {}, VarType::I4},
    {TabStripMember::ClientTop, "ClientTop", MemberUse::Read, {}, VarType::I4},
    {TabStripMember::ClientLeft, "ClientLeft", MemberUse::Read, {}, VarType::I4},
    {TabStripMember::SelectedTab, "SelectedTab", MemberUse::Read, {}, VarType::I4},
    {TabStripMember::ImageList, "ImageList", MemberUse::Write, {}, VarType::Object},
    {TabStripMember::MultiLine, "MultiLine", MemberUse::ReadWrite, {}, VarType::Bool},
    {TabStripMember::FlatButtons, "FlatButtons", MemberUse::ReadWrite, {}, VarType::Bool},
    {TabStripMember::Buttons, "Buttons", MemberUse::ReadWrite, {}, VarType::Bool},
    {TabStripMember::HotTrack, "HotTrack", MemberUse::ReadWrite, {}, VarType::Bool},
    {TabStripMember::FlatSeparators, "FlatSeparators", MemberUse::ReadWrite, {}, VarType::Bool},
    {TabStripMember::Align, "Align", MemberUse::ReadWrite, {}, VarType::I4},
    {TabStripMember::AddTab, "AddTab", MemberUse::Call, tab_strip_contract_detail::AddTabArguments},
    {TabStripMember::RemoveTab, "RemoveTab", MemberUse::Call,
     tab_strip_contract_detail::RemoveTabArguments},
    {TabStripMember::ClearTabs, "ClearTabs", MemberUse::Call, {}},
    {TabStripMember::Rebuild, "Rebuild", MemberUse::Call, {}},
};

// The events the strip raises through its site. BeforeClick comes before a click takes
// effect: a handler that sets bCancel to true stops it. GotFocus and LostFocus are the
// container's (container_members.h), not the strip's.
inline constexpr ContractEvent TabStripEvents[] = {
    {TabStripEvent::BeforeClick, "BeforeClick", tab_strip_contract_detail::BeforeClickArguments},
    {TabStripEvent::TabClick, "TabClick", tab_strip_contract_detail::TabClickArguments},
    {TabStripEvent::TabRightClick, "TabRightClick", {}},
};

static_assert(distinctIds(TabStripMembers, ContainerMembers));

} // namespace hosting
