#include "hosting/image_source.h"

namespace rt {

// Out of line, so that the type's identity is the hosting library's alone.
ImageSource::~ImageSource() = default;

} // namespace rt
