#include <vxwidgets/tools/base/VXBrushMode.h>
#include <vxwidgets/tools/base/VXPreviewContentMode.h>
#include <vxwidgets/tools/base/VXPreviewGradientShape.h>

namespace {

/// Hosts look the codes up by name (QMetaType::fromName(), a stream or a queued connection that names the type) before
/// any bar exists, so they are known from the moment the library is loaded.
[[maybe_unused]] const int kBrushModeType = VXRegisterFourCharCode<VXBrushMode>();
[[maybe_unused]] const int kContentModeType = VXRegisterFourCharCode<VXPreviewContentMode>();
[[maybe_unused]] const int kGradientShapeType = VXRegisterFourCharCode<VXPreviewGradientShape>();

} // namespace
