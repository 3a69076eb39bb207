#pragma once

#include "hosting/dispatch.h"

namespace qtabbarstrip {

// The members of a tab strip by dispatch id. The host holds its own copy: the two
// sides of the contract agree on the numbers, not on a header.
namespace Member {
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
} // namespace Member

namespace Event {
constexpr rt::DispId BeforeClick = 1;   // (lTab VT_I4, bCancel VT_BYREF|VT_BOOL)
constexpr rt::DispId TabClick = 2;      // (lTab VT_I4)
constexpr rt::DispId TabRightClick = 3; // ()
} // namespace Event

} // namespace qtabbarstrip
