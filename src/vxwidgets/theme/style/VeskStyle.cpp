#include <vxwidgets/theme/style/VeskStyle.h>

#include <vxcore/platform/VXQtSysInfo.h>
#include <vxwidgets/theme/VXWidgetsWindows.h>
#include <vxwidgets/theme/VeskPopupShadow.h>
#include <vxwidgets/theme/VeskStyleTheme.h>
#include <vxwidgets/theme/style/VeskGlyphIconEngine_p.h>
#include <vxwidgets/theme/style/VeskStyle_p.h>
#include <vxwidgets/theme/style/VeskUpgradedOption_p.h>

#include <QCalendarWidget>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleFactory>

using namespace std::chrono;

namespace {

constexpr milliseconds kFrameInterval(33);
/// How long a widget is still repainted after its painter last asked for the time.
constexpr milliseconds kAnimationGrace = 500 * kFrameInterval;

constexpr int kSpinBoxFrameWidth = 16;
constexpr int kShortestThumbInWidths = 4;
constexpr int kSliderLength = 100;
constexpr int kTabSpace = 10;
constexpr int kProgressChunkWidth = 9;
constexpr int kMenuVerticalMargin = 4;
constexpr int kToolTipPadding = 3;
/// Room for the extension's glyph, thirteen pixels wide, and a few pixels on either side of it.
constexpr int kToolBarExtensionExtent = 20;

/// The base style's icons that are a bare black shape, drawn for a light surface. Stock widgets put them on title
/// bars, tool bars and fields; the others carry colours and outlines of their own and read on any surface.
bool isBlackGlyph(QStyle::StandardPixmap inPixmap)
{
    switch (inPixmap) {
    case QStyle::SP_TitleBarMinButton:
    case QStyle::SP_TitleBarMaxButton:
    case QStyle::SP_TitleBarCloseButton:
    case QStyle::SP_TitleBarNormalButton:
    case QStyle::SP_TitleBarShadeButton:
    case QStyle::SP_TitleBarUnshadeButton:
    case QStyle::SP_TitleBarContextHelpButton:
    case QStyle::SP_DockWidgetCloseButton:
    case QStyle::SP_LineEditClearButton:
    case QStyle::SP_MediaPlay:
    case QStyle::SP_MediaStop:
    case QStyle::SP_MediaPause:
    case QStyle::SP_MediaSkipForward:
    case QStyle::SP_MediaSkipBackward:
    case QStyle::SP_MediaSeekForward:
    case QStyle::SP_MediaSeekBackward:
        return true;
    default:
        return false;
    }
}

/// The double chevron of a tool bar's extension, for pixel ratios 1 and 2, in strokes of whole pixels. The base style's
/// small picture is smoothed at its edges and shows hardly a pixel at full strength, and its large one is too wide for
/// the room at ratio 1.
QIcon extensionGlyph(Qt::Orientation inOrientation, bool inMirrored)
{
    constexpr int kHeight = 10;
    constexpr int kStroke = 2;
    constexpr int kChevronStep = 7;
    QIcon glyph;
    for (const int scale : {1, 2}) {
        const int height = kHeight * scale;
        const int stroke = kStroke * scale;
        const int reach = (height - 1) / 2;
        QImage image(reach + stroke + kChevronStep * scale, height, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        for (int y = 0; y < height; ++y) {
            const int x = std::min(y, height - 1 - y);
            for (const int chevron : {0, kChevronStep * scale}) {
                for (int along = 0; along < stroke; ++along)
                    image.setPixel(chevron + x + along, y, qRgba(0, 0, 0, 255));
            }
        }
        if (inMirrored)
            image = image.mirrored(true, false);
        if (inOrientation == Qt::Vertical)
            image = image.transformed(QTransform().rotate(90));
        glyph.addPixmap(QPixmap::fromImage(image));
    }
    return glyph;
}

} // namespace

VeskStyle::VeskStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    , mPainters(new Painters{this, &theme()})
{
    mAnimationTimer.setInterval(kFrameInterval);
    connect(&mAnimationTimer, &QTimer::timeout, this, &VeskStyle::onAnimationUpdate);
}

VeskStyle::~VeskStyle() = default;

const VeskStyleTheme& VeskStyle::theme() const
{
    return VeskStyleTheme::instance();
}

int VeskStyle::pixelMetric(PixelMetric inMetric, const QStyleOption* inOption, const QWidget* inWidget) const
{
    switch (inMetric) {
    case PM_ButtonMargin:
    case PM_ButtonShiftHorizontal:
    case PM_ButtonShiftVertical:
    case PM_DefaultFrameWidth:
    case PM_TabBarBaseOverlap:
    case PM_FocusFrameVMargin:
    case PM_ScrollView_ScrollBarSpacing:
        return 0;
    case PM_FocusFrameHMargin:
        // Qt's calendar makes its columns wider than the longest name of a day by this margin on each side, and at none
        // its cells cut the names; with the base style's margin they show whole.
        if (inOption && qobject_cast<const QCalendarWidget*>(inOption->styleObject))
            break;
        return 0;
    case PM_SpinBoxFrameWidth:
        return kSpinBoxFrameWidth;
    case PM_TabBarTabHSpace:
        return kTabSpace;
    case PM_ToolTipLabelFrameWidth:
        return kToolTipPadding;
    case PM_ProgressBarChunkWidth:
        return kProgressChunkWidth;
    case PM_ToolBarExtensionExtent:
        return kToolBarExtensionExtent;

    case PM_ScrollBarExtent:
        return theme().scrollBarHitSize(inOption);
    case PM_ScrollBarSliderMin:
        return kShortestThumbInWidths * theme().scrollBarHitSize(inOption);
    case PM_ScrollView_ScrollBarOverlap:
        return proxy()->styleHint(SH_ScrollBar_Transient, inOption, inWidget)
                   ? proxy()->pixelMetric(PM_ScrollBarExtent, inOption, inWidget)
                   : 0;

    case PM_SliderThickness:
        return theme().sliderThickness();
    case PM_SliderControlThickness:
        return theme().grooveThickness();
    case PM_SliderLength:
        return kSliderLength;

    case PM_MenuHMargin:
    case PM_MenuVMargin:
    case PM_MenuPanelWidth:
    case PM_MenuDesktopFrameWidth:
    case PM_SubMenuOverlap:
        if (qobject_cast<const QMenu*>(inWidget))
            return inMetric == PM_MenuVMargin ? kMenuVerticalMargin : 0;
        break;
    case PM_MenuBarPanelWidth:
    case PM_MenuBarItemSpacing:
    case PM_MenuBarVMargin:
    case PM_MenuBarHMargin:
        if (qobject_cast<const QMenuBar*>(inWidget))
            return 0;
        break;

    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
        if (const auto box = upgradeOption<VeskStyleOptionCheckbox>(inOption, inWidget)) {
            const QSize size = mPainters->checkBox.indicatorSize(*box);
            return inMetric == PM_IndicatorWidth ? size.width() : size.height();
        }
        break;
    case PM_CheckBoxLabelSpacing:
        if (const auto box = upgradeOption<VeskStyleOptionCheckbox>(inOption, inWidget))
            return mPainters->checkBox.labelSpacing(*box);
        break;
    case PM_ExclusiveIndicatorWidth:
        return mPainters->checkBox.indicatorSize({}).width();
    case PM_ExclusiveIndicatorHeight:
        return mPainters->checkBox.indicatorSize({}).height();

    default:
        break;
    }
    return QProxyStyle::pixelMetric(inMetric, inOption, inWidget);
}

int VeskStyle::styleHint(StyleHint inHint, const QStyleOption* inOption, const QWidget* inWidget,
                         QStyleHintReturn* outData) const
{
    switch (inHint) {
    case SH_EtchDisabledText:
    case SH_DitherDisabledText:
    case SH_MenuBar_AltKeyNavigation:
    case SH_ComboBox_Popup:
    case SH_DialogButtonBox_ButtonsHaveIcons:
    case SH_ScrollBar_Transient:
        return false;
    case SH_MenuBar_MouseTracking:
        return true;
    case SH_ComboBox_PopupFrameStyle:
        return QFrame::Box | QFrame::Plain;
    case SH_ListViewExpand_SelectMouseType:
        return QEvent::MouseButtonPress;
    case SH_ToolButton_PopupDelay:
        return kToolButtonPopupDelayMs;
    case SH_Menu_Mask:
        // Without a compositor, or in a native window made opaque, the corners that the rounded panel leaves out
        // would come out black. A system that cannot cut a window leaves them so anyway.
        if (auto* mask = qstyleoption_cast<QStyleHintReturnMask*>(outData);
            mask && inOption && qobject_cast<const QMenu*>(inWidget) && VXQtSysInfo::windowMasksSupported()
            && (!VXQtSysInfo::windowOpacitySupported() || !VeskPopupShadow::isAvailable(inWidget))) {
            mask->region = menuPanelShape(inOption->rect, inWidget);
            return true;
        }
        return QProxyStyle::styleHint(inHint, inOption, inWidget, outData);
    default:
        return QProxyStyle::styleHint(inHint, inOption, inWidget, outData);
    }
}

QPixmap VeskStyle::generatedIconPixmap(QIcon::Mode inMode, const QPixmap& inPixmap, const QStyleOption* inOption) const
{
    // Qt washes the highlight over the icon of a selected row. The row's own highlight says enough, and the wash
    // would change what an icon's colour means, such as a colour label's.
    if (inMode == QIcon::Selected)
        return inPixmap;
    return QProxyStyle::generatedIconPixmap(inMode, inPixmap, inOption);
}

QIcon VeskStyle::standardIcon(StandardPixmap inPixmap, const QStyleOption* inOption, const QWidget* inWidget) const
{
    if (inPixmap == SP_ToolBarHorizontalExtensionButton || inPixmap == SP_ToolBarVerticalExtensionButton) {
        const Qt::LayoutDirection direction = inOption   ? inOption->direction
                                              : inWidget ? inWidget->layoutDirection()
                                                         : QGuiApplication::layoutDirection();
        return QIcon(new VeskGlyphIconEngine(
            extensionGlyph(inPixmap == SP_ToolBarVerticalExtensionButton ? Qt::Vertical : Qt::Horizontal,
                           direction == Qt::RightToLeft && inPixmap == SP_ToolBarHorizontalExtensionButton)));
    }
    QIcon icon = QProxyStyle::standardIcon(inPixmap, inOption, inWidget);
    if (!isBlackGlyph(inPixmap) || icon.isNull())
        return icon;
    return QIcon(new VeskGlyphIconEngine(icon));
}

QRegion VeskStyle::menuPanelShape(const QRect& inRect, const QWidget* inMenu) const
{
    if (inRect.isEmpty())
        return {};
    // The panel is drawn as the menu draws it, so that the shape follows the painter wherever it goes.
    QImage panel(inRect.size(), QImage::Format_ARGB32_Premultiplied);
    panel.fill(Qt::transparent);
    QStyleOptionMenuItem option;
    option.initFrom(inMenu);
    option.rect = panel.rect();
    option.state = State_None;
    option.checkType = QStyleOptionMenuItem::NotCheckable;
    QPainter painter(&panel);
    proxy()->drawPrimitive(PE_PanelMenu, &option, &painter, inMenu);
    painter.end();
    return VXWidgetsOpaqueRegion(panel).translated(inRect.topLeft());
}

milliseconds VeskStyle::animationTime(const QWidget* inWidget) const
{
    if (!inWidget)
        return 0ms;

    // QStyle paints through const pointers, yet an animated widget has to be watched and repainted.
    auto* widget = const_cast<QWidget*>(inWidget);
    const steady_clock::time_point now = steady_clock::now();
    auto animation = mAnimations.find(widget);
    if (animation == mAnimations.end()) {
        animation = mAnimations.insert(widget, {now, now});
        widget->installEventFilter(const_cast<VeskStyle*>(this));
        if (!mAnimationTimer.isActive())
            mAnimationTimer.start();
    }
    animation->lastAccess = now;
    return duration_cast<milliseconds>(now - animation->start);
}

bool VeskStyle::eventFilter(QObject* inWatched, QEvent* inEvent)
{
    if (inEvent->type() == QEvent::Destroy)
        stopAnimation(inWatched);
    else if (inEvent->type() == QEvent::Paint && inWatched->isWidgetType())
        fillViewport(static_cast<QWidget*>(inWatched), *static_cast<QPaintEvent*>(inEvent));
    return QProxyStyle::eventFilter(inWatched, inEvent);
}

void VeskStyle::onAnimationUpdate()
{
    const steady_clock::time_point now = steady_clock::now();
    const QList<QObject*> widgets = mAnimations.keys();
    for (QObject* widget : widgets) {
        if (now - mAnimations.value(widget).lastAccess <= kAnimationGrace)
            static_cast<QWidget*>(widget)->update();
        else
            stopAnimation(widget);
    }
}

void VeskStyle::stopAnimation(QObject* inWidget)
{
    if (!mAnimations.remove(inWidget))
        return;
    inWidget->removeEventFilter(this);
    if (mAnimations.isEmpty())
        mAnimationTimer.stop();
}

#include "moc_VeskStyle.cpp"
