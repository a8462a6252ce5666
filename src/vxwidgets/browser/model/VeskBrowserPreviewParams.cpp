/*
 * Defines the constructor and destructor out of line, both with default behaviour.
 */
#include <vxwidgets/browser/model/VeskBrowserPreviewParams.h>

VeskBrowserPreviewParams::VeskBrowserPreviewParams() = default;

VeskBrowserPreviewParams::~VeskBrowserPreviewParams() = default;
