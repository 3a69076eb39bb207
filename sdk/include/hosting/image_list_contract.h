#pragma once

#include "hosting/container_members.h"
#include "hosting/contract.h"

namespace hosting {

// The image list's contract: the tester reads its image count and hands it to the tab
// strip, which takes the pictures through hosting::ImageSource (image_source.h).
namespace ImageListMember {
constexpr DispId ImageCount = 0x68030005;
} // namespace ImageListMember

inline constexpr ContractMember ImageListMembers[] = {
    {ImageListMember::ImageCount, "ImageCount", MemberUse::Read, {}, VarType::I2},
};

static_assert(distinctIds(ImageListMembers, ContainerMembers));

} // namespace hosting
