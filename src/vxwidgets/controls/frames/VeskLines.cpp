#include <vxwidgets/controls/frames/VeskLines.h>

namespace {

constexpr int kThickLineHeight = 16;
constexpr int kThinLineHeight = 4;

} // namespace

VeskHLineBase::VeskHLineBase(QWidget* inParent)
    : QFrame(inParent)
{
    setFrameStyle(QFrame::HLine | QFrame::Plain);
}

VeskHThickLine::VeskHThickLine(QWidget* inParent)
    : VeskHLineBase(inParent)
{
    setFixedHeight(kThickLineHeight);
}

VeskHThinLine::VeskHThinLine(QWidget* inParent)
    : VeskHLineBase(inParent)
{
    setFixedHeight(kThinLineHeight);
}

#include "moc_VeskLines.cpp"
