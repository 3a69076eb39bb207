/*
 * Gives typed access to a hosted image list through a shared handle, its one piece of state.
 */
#pragma once

#include "components/member_failure.h"
#include "hosting/dispatch.h"
#include "hosting/image_list_contract.h"

#include <cstdint>
#include <memory>

namespace components {

inline constexpr const char* ImageListProgId = "zphIml.zphImageList";

namespace ImageListId = hosting::ImageListMember;

// The tester's typed view of the hosted image list.
class ImageList {
public:
    explicit ImageList(std::shared_ptr<hosting::Dispatch> object) : object_(std::move(object)) {}

    std::int16_t ImageCount();
    const std::shared_ptr<hosting::Dispatch>& object() const { return object_; }

private:
    // Keeps the component alive as long as this view exists. ImageCount dereferences it, so it
    // must not be null by then.
    std::shared_ptr<hosting::Dispatch> object_;
};

} // namespace components
