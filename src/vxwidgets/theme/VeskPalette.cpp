#include <vxwidgets/theme/VeskPalette.h>

#include "moc_VeskPalette.cpp"
