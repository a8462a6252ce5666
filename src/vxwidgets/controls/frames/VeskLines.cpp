#include <vxwidgets/controls/frames/VeskLines.h>

#include <vxwidgets/controls/base/ControlSupport_p.h>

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

VeskVLineBase::VeskVLineBase(QWidget* inParent)
    : QFrame(inParent)
{
    setFrameShape(QFrame::VLine);
}

VeskVThinLine::VeskVThinLine(QWidget* inParent)
    : VeskVLineBase(inParent)
{
    setLineWidth(2);
    ControlSupport::keepRoomWhenHidden(*this, true);
    hide();
}

#include "moc_VeskLines.cpp"
