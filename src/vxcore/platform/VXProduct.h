#pragma once

#include <vxcore/base/VXFoundation.h>

/// The products that the core knows. A product is the application that hosts the widgets; messages take its name
/// as their title.
enum VXProductID : int {
    kVXProductCorvane = 1,
};

struct VXProductRecord;
/// A product as the core describes it. It lives as long as the process.
using VXProductRef = const VXProductRecord*;

/// The product of that id, in the given variant (0 for the standard one). Null for an id that the core does not
/// know.
VXCORE_EXPORT VXProductRef VXProductGetProduct(int inProductID, int inVariant);
/// The product's name as the user sees it: the application's display name. Null for a null product. The caller
/// owns no reference.
VXCORE_EXPORT CFStringRef VXProductGetName(VXProductRef inProduct);
