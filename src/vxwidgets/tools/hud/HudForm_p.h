#pragma once

#include <vxwidgets/theme/Forms_p.h>

class VeskLabel;

/// The parts that the tool panels and the brush help share, under the names through which VeskHUDTool finds them.
namespace HudForm {

/// Lets the panel follow its contents.
Forms::Item fixedSize();
/// A centred title without a close button; the panel writes its window title into it once it is shown.
Forms::Item titleBar(VeskLabel*& outTitle, const QString& inText);

} // namespace HudForm
