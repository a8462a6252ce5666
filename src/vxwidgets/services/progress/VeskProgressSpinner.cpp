/*
 * Shows a small translucent animation over its parent and blocks the application's other windows
 * meanwhile. The movie drives it: startProgress() shows and centres the window and starts the
 * movie, and each frame centres it again. The frames advance only while events are processed.
 */
#include <vxwidgets/services/progress/VeskProgressSpinner.h>

#include <vxcore/platform/VXQtSysInfo.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/theme/VXWidgetsWindows.h>

#include <QLabel>
#include <QMovie>

namespace {

constexpr qreal kOpacity = 0.5;

} // namespace

VeskProgressSpinner::VeskProgressSpinner(QWidget* inParent)
    : VeskProgressBaseDlg(inParent, (VXQtSysInfo::isWinPlatform() ? Qt::Popup : Qt::Dialog) | Qt::FramelessWindowHint)
    , mMovie(new QMovie(QStringLiteral(":/VXWidgets/VeskProgressSpinner"), {}, this))
{
    setWindowModality(Qt::ApplicationModal);
    // The picture is at most 48 pixels wide and high, which leaves a margin inside these 60.
    setFixedSize(60, 60);
    setContextMenuPolicy(Qt::NoContextMenu);
    setLayoutDirection(Qt::LeftToRight);
    setAttribute(Qt::WA_TranslucentBackground, VXQtSysInfo::windowOpacitySupported());
    setWindowOpacity(kOpacity);
    buildForm();
    connect(mMovie, &QMovie::frameChanged, this, &VeskProgressSpinner::movieFrameChanged);
}

void VeskProgressSpinner::buildForm()
{
    using namespace Forms;
    setDefaultName(this, "VeskProgressSpinner");
    QLabel* picture = nullptr;
    // clang-format off
    Column{name("verticalLayout"), margins(0), spacing(0),
        make<QWidget>("widget").containing(Grid{name("gridLayout"), margins(0), spacing(0),
            make(picture, "movieWidget").at(0, 0),
        }),
    }.attachTo(this);
    // clang-format on

    picture->setMaximumSize(48, 48);
    // Frames of another size are scaled to the label instead of being cut off.
    picture->setScaledContents(true);
    picture->setAlignment(Qt::AlignCenter);
    picture->setMovie(mMovie);
}

void VeskProgressSpinner::startProgress()
{
    // Invisible until it is in place, wherever the window manager first puts it.
    setWindowOpacity(0.0);
    // Returns at once, unlike exec(), so the caller goes on with its work.
    show();
    VXWidgetsCenterOnParent(this, parentWidget());
    setWindowOpacity(kOpacity);
    mMovie->start();
}

void VeskProgressSpinner::endProgress()
{
    // Only the animation stops. The window stays up until its owner closes it.
    mMovie->stop();
}

void VeskProgressSpinner::movieFrameChanged(int)
{
    // Repeated with each frame, so that the spinner follows a parent that is moved or resized.
    VXWidgetsCenterOnParent(this, parentWidget());
}
