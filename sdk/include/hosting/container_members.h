#pragma once

#include "hosting/dispatch.h"

namespace rt {

// Members that the window answers itself for every hosted visible component, and the
// focus events it raises for one. The dispatch ids are reserved: a component must not
// use them for members of its own.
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

} // namespace rt
