#pragma once

#include "hosting/dispatch.h"

namespace controls {

// The tab strip's members, reached by dispatch id.
namespace TabStripMember {
constexpr rt::DispId TabCount = 0x68030002;
constexpr rt::DispId TabKey = 0x68030005;
constexpr rt::DispId TabItemData = 0x68030006;
constexpr rt::DispId TabIcon = 0x68030007;
constexpr rt::DispId TabText = 0x68030008;
constexpr rt::DispId ClientHeight = 0x68030009;
constexpr rt::DispId ClientWidth = 0x6803000A;
constexpr rt::DispId ClientTop = 0x6803000B;
constexpr rt::DispId ClientLeft = 0x6803000C;
constexpr rt::DispId SelectedTab = 0x6803000D;
constexpr rt::DispId ImageList = 0x6803000E;
constexpr rt::DispId MultiLine = 0x68030011;
constexpr rt::DispId FlatButtons = 0x68030012;
constexpr rt::DispId Buttons = 0x68030013;
constexpr rt::DispId HotTrack = 0x68030014;
constexpr rt::DispId FlatSeparators = 0x68030015;
constexpr rt::DispId Align = 0x68030016;
constexpr rt::DispId AddTab = 0x6003001A;
constexpr rt::DispId RemoveTab = 0x6003001B;
constexpr rt::DispId ClearTabs = 0x6003001C;
constexpr rt::DispId Rebuild = 0x6003001E;
} // namespace TabStripMember

// Each member with the name its errors give it, in the order of the ids above.
struct NamedMember {
    rt::DispId id;
    const char* name;
};
inline constexpr NamedMember TabStripMembers[] = {
    {TabStripMember::TabCount, "TabCount"},
    {TabStripMember::TabKey, "TabKey"},
    {TabStripMember::TabItemData, "TabItemData"},
    {TabStripMember::TabIcon, "TabIcon"},
    {TabStripMember::TabText, "TabText"},
    {TabStripMember::ClientHeight, "ClientHeight"},
    {TabStripMember::ClientWidth, "ClientWidth"},
    {TabStripMember::ClientTop, "ClientTop"},
    {TabStripMember::ClientLeft, "ClientLeft"},
    {TabStripMember::SelectedTab, "SelectedTab"},
    {TabStripMember::ImageList, "ImageList"},
    {TabStripMember::MultiLine, "MultiLine"},
    {TabStripMember::FlatButtons, "FlatButtons"},
    {TabStripMember::Buttons, "Buttons"},
    {TabStripMember::HotTrack, "HotTrack"},
    {TabStripMember::FlatSeparators, "FlatSeparators"},
    {TabStripMember::Align, "Align"},
    {TabStripMember::AddTab, "AddTab"},
    {TabStripMember::RemoveTab, "RemoveTab"},
    {TabStripMember::ClearTabs, "ClearTabs"},
    {TabStripMember::Rebuild, "Rebuild"},
};

// The events the tab strip raises through its site.
namespace TabStripEvent {
// (lTab VT_I4, bCancel VT_BYREF|VT_BOOL): setting bCancel to true stops the click.
constexpr rt::DispId BeforeClick = 1;
// (lTab VT_I4)
constexpr rt::DispId TabClick = 2;
// no arguments
constexpr rt::DispId TabRightClick = 3;
} // namespace TabStripEvent

} // namespace controls
