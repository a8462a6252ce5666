#include <vxwidgets/theme/style/VeskStyle.h>

#include <vxwidgets/theme/VeskFont.h>
#include <vxwidgets/theme/VeskPopupShadow.h>
#include <vxwidgets/theme/VeskStyleTheme.h>
#include <vxwidgets/theme/painters/VeskLineEditPainter_p.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSplitterHandle>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolTip>
#include <QWindow>

namespace {

constexpr int kStartDragTimeMs = 100;
constexpr int kStartDragDistance = 20;
constexpr Qt::WindowFlags kMenuWindowFlags = Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint;

// What polishing has changed is noted on the widget, so that unpolishing takes back that and no more.
constexpr char kChangedAttributesProperty[] = "_veskPolishedAttributes";
constexpr char kAddedWindowFlagsProperty[] = "_veskPolishedWindowFlags";
constexpr char kClearedFillProperty[] = "_veskPolishedAutoFill";
constexpr char kPaddedListProperty[] = "_veskPolishedListPadding";
constexpr char kPlainWeekendsProperty[] = "_veskPolishedWeekends";
constexpr char kTextMarginsProperty[] = "_veskPolishedTextMargins";
constexpr char kFilledViewportProperty[] = "_veskPolishedViewportFill";

/// As much room above the first row and below the last of a combo box's list as a menu leaves round its items.
constexpr QMargins kComboListPadding(0, 4, 0, 4);

QVariant takeProperty(QObject* inObject, const char* inName)
{
    const QVariant value = inObject->property(inName);
    if (value.isValid())
        inObject->setProperty(inName, {});
    return value;
}

void changeAttribute(QWidget* inWidget, Qt::WidgetAttribute inAttribute, bool inOn)
{
    if (inWidget->testAttribute(inAttribute) == inOn)
        return;
    auto changes = inWidget->property(kChangedAttributesProperty).value<QMap<int, bool>>();
    changes.insert(inAttribute, inOn);
    inWidget->setProperty(kChangedAttributesProperty, QVariant::fromValue(changes));
    inWidget->setAttribute(inAttribute, inOn);
}

void restoreAttributes(QWidget* inWidget)
{
    const auto changes = takeProperty(inWidget, kChangedAttributesProperty).value<QMap<int, bool>>();
    for (const auto& [attribute, on] : changes.asKeyValueRange())
        inWidget->setAttribute(Qt::WidgetAttribute(attribute), !on);
}

/// Changes a window's flags without building it anew, as setWindowFlags() does: that hides an open window and gives
/// it the application's direction again, and done while Qt shows the window for the first time, which is when a menu
/// opened with show() is polished, it leaves Qt taking the window for an open pop-up that can no longer be closed.
/// The native window, if there is one yet, is told of the flags; one made later takes them from the widget.
void setWindowFlagsInPlace(QWidget* ioWindow, Qt::WindowFlags inFlags)
{
    ioWindow->overrideWindowFlags(inFlags);
    if (QWindow* native = ioWindow->windowHandle(); native && ioWindow->isWindow())
        native->setFlags(inFlags);
}

/// A menu's rounded panel is all that shows of its window.
void removeWindowFrame(QMenu* inMenu)
{
    if (const Qt::WindowFlags missing = kMenuWindowFlags & ~inMenu->windowFlags()) {
        inMenu->setProperty(kAddedWindowFlagsProperty, missing.toInt());
        setWindowFlagsInPlace(inMenu, inMenu->windowFlags() | missing);
    }
    changeAttribute(inMenu, Qt::WA_NoSystemBackground, true);
    changeAttribute(inMenu, Qt::WA_TranslucentBackground, true);
}

void restoreWindowFrame(QMenu* inMenu)
{
    if (const auto added = Qt::WindowFlags::fromInt(takeProperty(inMenu, kAddedWindowFlagsProperty).toInt()))
        setWindowFlagsInPlace(inMenu, inMenu->windowFlags() & ~added);
}

template <typename... Classes>
bool isAnyOf(const QWidget* inWidget)
{
    return (qobject_cast<const Classes*>(inWidget) || ...);
}

bool showsHover(const QWidget* inWidget)
{
    return isAnyOf<QMenuBar, QAbstractButton, QProgressBar, QSplitterHandle, QAbstractSlider, QAbstractSpinBox,
                   QLineEdit, QComboBox, QTextEdit, QPlainTextEdit>(inWidget)
           || inWidget->inherits("QDockSeparator") || inWidget->inherits("QDockWidgetSeparator");
}

/// The window in which a combo box opens its list.
bool isComboBoxPopup(const QWidget* inWidget)
{
    return inWidget->windowType() == Qt::Popup && qobject_cast<const QComboBox*>(inWidget->parentWidget());
}

/// Whether the widget is a sub-window of an MDI area within the viewport, or lies in one.
bool liesInSubWindow(const QWidget* inWidget, const QWidget* inViewport)
{
    for (const QWidget* widget = inWidget; widget && widget != inViewport; widget = widget->parentWidget()) {
        if (qobject_cast<const QMdiSubWindow*>(widget))
            return true;
    }
    return false;
}

/// A scroll area's viewport and everything in it; nothing for any other widget. A sub-window of an MDI area is left
/// out with all that it holds: it is a window with a surface of its own, which its contents are written on.
QWidgetList scrolledWidgets(const QWidget* inWidget)
{
    const auto* area = qobject_cast<const QAbstractScrollArea*>(inWidget);
    if (!area || !area->viewport())
        return {};
    QWidgetList widgets = area->viewport()->findChildren<QWidget*>() << area->viewport();
    widgets.removeIf([&](const QWidget* inScrolled) { return liesInSubWindow(inScrolled, area->viewport()); });
    return widgets;
}

void reapplyThemedText(QWidget* inWidget, const VeskStyleTheme& inTheme)
{
    const QVariant group = inWidget->property(VeskFont::kThemeGroupProperty);
    const QVariant role = inWidget->property(VeskFont::kThemeRoleProperty);
    if (group.isValid() && role.isValid())
        inTheme.adjustFontAndTextColor(VeskPalette::PaletteGroup(group.toInt()), VeskPalette::PaletteRole(role.toInt()),
                                       inWidget);
}

/// A scene caches its layers, with the colours of the theme they were painted in.
void repaintScene(QGraphicsView* inView)
{
    if (QGraphicsScene* scene = inView->scene())
        scene->invalidate(inView->sceneRect(), QGraphicsScene::AllLayers);
    inView->viewport()->update();
}

/// A link keeps the colour that it had when its label's text was parsed.
void recolorLinks(QLabel* ioLabel)
{
    const QString text = ioLabel->text();
    if (ioLabel->textFormat() == Qt::PlainText || !text.contains(u"href", Qt::CaseInsensitive))
        return;
    ioLabel->clear();
    ioLabel->setText(text);
}

/// Qt's calendar marks the weekend in a pure red of its own, which no theme has and which reads poorly on a dark one.
/// Without it those days take the view's text colour, looked up as they are painted; a colour the host gave them stays.
void plainWeekends(QCalendarWidget* ioCalendar)
{
    QList<int> cleared;
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        QTextCharFormat format = ioCalendar->weekdayTextFormat(Qt::DayOfWeek(day));
        if (format.foreground() != QBrush(Qt::red))
            continue;
        format.clearForeground();
        ioCalendar->setWeekdayTextFormat(Qt::DayOfWeek(day), format);
        cleared.append(day);
    }
    if (!cleared.isEmpty())
        ioCalendar->setProperty(kPlainWeekendsProperty, QVariant::fromValue(cleared));
}

void restoreWeekends(QCalendarWidget* ioCalendar)
{
    for (const int day : takeProperty(ioCalendar, kPlainWeekendsProperty).value<QList<int>>()) {
        QTextCharFormat format = ioCalendar->weekdayTextFormat(Qt::DayOfWeek(day));
        format.setForeground(Qt::red);
        ioCalendar->setWeekdayTextFormat(Qt::DayOfWeek(day), format);
    }
}

/// The option with which a frame paints itself.
QStyleOptionFrame frameOption(const QFrame& inFrame)
{
    QStyleOptionFrame option;
    option.initFrom(&inFrame);
    option.frameShape = inFrame.frameShape();
    option.rect = inFrame.frameRect();
    switch (inFrame.frameShape()) {
    case QFrame::Box:
    case QFrame::HLine:
    case QFrame::VLine:
    case QFrame::StyledPanel:
    case QFrame::Panel:
        option.lineWidth = inFrame.lineWidth();
        option.midLineWidth = inFrame.midLineWidth();
        break;
    default:
        option.lineWidth = inFrame.frameWidth();
        break;
    }
    if (inFrame.frameShadow() == QFrame::Sunken)
        option.state |= QStyle::State_Sunken;
    else if (inFrame.frameShadow() == QFrame::Raised)
        option.state |= QStyle::State_Raised;
    return option;
}

/// The item view whose viewport this is.
QAbstractItemView* viewOfViewport(const QWidget* inViewport)
{
    auto* view = qobject_cast<QAbstractItemView*>(inViewport->parentWidget());
    return view && view->viewport() == inViewport ? view : nullptr;
}

/// An item view's viewport lies on its frame. Where the frame fills it with one opaque colour, the viewport fills
/// itself and says it is opaque: Qt then scrolls it by moving what it shows and paints only the strip that comes
/// into view, where a viewport that lets the frame show through is painted whole, and the frame with it.
void fillViewportOfView(QWidget* inWidget, VeskStyle* inStyle)
{
    auto* view = qobject_cast<QAbstractItemView*>(inWidget);
    QWidget* viewport = view ? view->viewport() : nullptr;
    if (!viewport || viewport->testAttribute(Qt::WA_OpaquePaintEvent)
        || viewport->property(kFilledViewportProperty).isValid())
        return;
    viewport->setProperty(kFilledViewportProperty, true);
    viewport->installEventFilter(inStyle);
    viewport->update();
}

void unfillViewportOfView(QWidget* inWidget, VeskStyle* inStyle)
{
    auto* view = qobject_cast<QAbstractItemView*>(inWidget);
    QWidget* viewport = view ? view->viewport() : nullptr;
    if (!viewport || !takeProperty(viewport, kFilledViewportProperty).isValid())
        return;
    viewport->removeEventFilter(inStyle);
    viewport->setAttribute(Qt::WA_OpaquePaintEvent, false);
}

QPalette toolTipPalette(const VeskColorPalette& inColors)
{
    QPalette palette;
    palette.setColor(QPalette::ToolTipBase, inColors.color(VeskPalette::Normal, VeskPalette::MenuBackground));
    palette.setColor(QPalette::ToolTipText, inColors.color(VeskPalette::Normal, VeskPalette::MenuItemText));
    return palette;
}

/// Opens the margins beside a scroll area's viewport, which it keeps to itself and its subclasses.
struct ViewportMargins : QAbstractScrollArea
{
    static QMargins of(const QAbstractScrollArea& inArea)
    {
        constexpr auto kGet = static_cast<QMargins (QAbstractScrollArea::*)() const>(&ViewportMargins::viewportMargins);
        return (inArea.*kGet)();
    }

    static void set(QAbstractScrollArea& ioArea, const QMargins& inMargins)
    {
        constexpr auto kSet =
            static_cast<void (QAbstractScrollArea::*)(const QMargins&)>(&ViewportMargins::setViewportMargins);
        (ioArea.*kSet)(inMargins);
    }
};

/// A stock text edit that can be typed in stands in a box beside the line edits. Its document keeps a margin of its
/// own, narrower than a line edit's room beside its text, and the viewport's margins make up the rest, as the library's
/// text edits set them. A text edit whose margins its class has set already, as one with a column of line numbers
/// does, keeps them.
void setTextInAsLineEdits(QWidget* ioWidget)
{
    auto* edit = qobject_cast<QTextEdit*>(ioWidget);
    auto* plainEdit = qobject_cast<QPlainTextEdit*>(ioWidget);
    if (!(edit && !edit->isReadOnly()) && !(plainEdit && !plainEdit->isReadOnly()))
        return;
    auto* area = static_cast<QAbstractScrollArea*>(ioWidget);
    if (ioWidget->property("borderStyle").isValid() || area->frameShape() != QFrame::StyledPanel
        || !ViewportMargins::of(*area).isNull())
        return;
    const QTextDocument* document = edit ? edit->document() : plainEdit->document();
    const QMargins margins = VeskLineEditPainter::textEditViewportMargins(document->documentMargin());
    ViewportMargins::set(*area, margins);
    area->setProperty(kTextMarginsProperty, QVariant::fromValue(margins));
}

void restoreTextMargins(QWidget* ioWidget)
{
    const QVariant margins = takeProperty(ioWidget, kTextMarginsProperty);
    auto* area = qobject_cast<QAbstractScrollArea*>(ioWidget);
    // Margins that the host has set since are the host's.
    if (area && margins.isValid() && ViewportMargins::of(*area) == margins.value<QMargins>())
        ViewportMargins::set(*area, {});
}

} // namespace

void VeskStyle::polish(QWidget* inWidget)
{
    QProxyStyle::polish(inWidget);
    reapplyThemedText(inWidget, theme());
    if (auto* view = qobject_cast<QGraphicsView*>(inWidget))
        repaintScene(view);
    else if (auto* label = qobject_cast<QLabel*>(inWidget))
        recolorLinks(label);

    if (auto* calendar = qobject_cast<QCalendarWidget*>(inWidget))
        plainWeekends(calendar);
    setTextInAsLineEdits(inWidget);
    if (auto* combo = qobject_cast<QComboBox*>(inWidget)) {
        // The list measures its window when it opens, which is before the window would be polished by itself.
        combo->view()->window()->ensurePolished();
    }
    if (auto* menu = qobject_cast<QMenu*>(inWidget)) {
        removeWindowFrame(menu);
        VeskPopupShadow::attach(menu);
    } else if (isComboBoxPopup(inWidget)) {
        // Without it the last row of an open list touches the list's edge.
        if (!inWidget->property(kPaddedListProperty).toBool()) {
            inWidget->setProperty(kPaddedListProperty, true);
            inWidget->setContentsMargins(inWidget->contentsMargins() + kComboListPadding);
        }
        VeskPopupShadow::attach(inWidget);
    } else if (showsHover(inWidget)) {
        changeAttribute(inWidget, Qt::WA_Hover, true);
        changeAttribute(inWidget, Qt::WA_OpaquePaintEvent, false);
    } else if (isAnyOf<QAbstractItemView>(inWidget)) {
        changeAttribute(inWidget, Qt::WA_MouseTracking, true);
    }

    // Scrolled contents lie on whatever is behind the scroll area, which may be a pane of any colour.
    for (QWidget* scrolled : scrolledWidgets(inWidget)) {
        if (scrolled->autoFillBackground()) {
            scrolled->setProperty(kClearedFillProperty, true);
            scrolled->setAutoFillBackground(false);
        }
    }
    fillViewportOfView(inWidget, this);
}

void VeskStyle::unpolish(QWidget* inWidget)
{
    QProxyStyle::unpolish(inWidget);
    restoreAttributes(inWidget);
    VeskPopupShadow::detach(inWidget);
    if (auto* menu = qobject_cast<QMenu*>(inWidget))
        restoreWindowFrame(menu);
    if (auto* calendar = qobject_cast<QCalendarWidget*>(inWidget))
        restoreWeekends(calendar);
    restoreTextMargins(inWidget);
    if (takeProperty(inWidget, kPaddedListProperty).toBool())
        inWidget->setContentsMargins(inWidget->contentsMargins() - kComboListPadding);
    for (QWidget* scrolled : scrolledWidgets(inWidget)) {
        if (takeProperty(scrolled, kClearedFillProperty).toBool())
            scrolled->setAutoFillBackground(true);
    }
    unfillViewportOfView(inWidget, this);
    stopAnimation(inWidget);
}

std::optional<QColor> VeskStyle::solidFillUnderViewport(const QAbstractScrollArea& inView) const
{
    const QRect viewport = inView.viewport()->geometry();
    if (viewport.isEmpty())
        return std::nullopt;
    // The frame is painted as it paints itself, one pixel at a time, where rounded corners, a translucent fill or a
    // gradient would show first: the corners of the viewport, and its middle.
    const QStyleOptionFrame frame = frameOption(inView);
    const QPoint samples[] = {viewport.topLeft(), viewport.topRight(), viewport.bottomLeft(), viewport.bottomRight(),
                              viewport.center()};
    QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    std::optional<QRgb> fill;
    for (const QPoint& sample : samples) {
        probe.fill(Qt::transparent);
        QPainter painter(&probe);
        painter.translate(-sample);
        proxy()->drawControl(CE_ShapedFrame, &frame, &painter, &inView);
        painter.end();
        const QRgb pixel = probe.pixel(0, 0);
        if (qAlpha(pixel) != 255 || (fill && *fill != pixel))
            return std::nullopt;
        fill = pixel;
    }
    return QColor::fromRgba(*fill);
}

void VeskStyle::fillViewport(QWidget* ioViewport, const QPaintEvent& inEvent) const
{
    if (!ioViewport->property(kFilledViewportProperty).isValid())
        return;
    const QAbstractItemView* view = viewOfViewport(ioViewport);
    if (!view)
        return;
    // Looked up at every paint, so that a theme or state that changes the frame changes the viewport with it. A view
    // that paints with another style, as one with a style sheet does, is left to it.
    const std::optional<QColor> fill = view->style() == this ? solidFillUnderViewport(*view) : std::nullopt;
    const bool wasOpaque = ioViewport->testAttribute(Qt::WA_OpaquePaintEvent);
    if (wasOpaque != fill.has_value())
        ioViewport->setAttribute(Qt::WA_OpaquePaintEvent, fill.has_value());
    if (fill) {
        QPainter painter(ioViewport);
        painter.fillRect(inEvent.rect(), *fill);
    } else if (wasOpaque) {
        // Nothing was painted under this paint: the frame paints once more, and the viewport over it.
        const_cast<QAbstractItemView*>(view)->update();
    }
}

void VeskStyle::polish(QApplication* inApplication)
{
    if (!mReplacedSettings)
        mReplacedSettings = {QApplication::startDragTime(), QApplication::startDragDistance(), QApplication::palette(),
                             QToolTip::palette()};

    QApplication::setStartDragTime(kStartDragTimeMs);
    QApplication::setStartDragDistance(kStartDragDistance);
    QProxyStyle::polish(inApplication);

    QPalette palette = QApplication::palette();
    polish(palette);
    QApplication::setPalette(palette);
    mAppliedPalette = QApplication::palette();
    QToolTip::setPalette(toolTipPalette(theme().colorPalette()));
}

void VeskStyle::unpolish(QApplication* inApplication)
{
    QProxyStyle::unpolish(inApplication);
    if (const std::optional replaced = std::exchange(mReplacedSettings, std::nullopt)) {
        QApplication::setStartDragTime(replaced->dragTime);
        QApplication::setStartDragDistance(replaced->dragDistance);
        QToolTip::setPalette(replaced->toolTipPalette);
        // A palette that the host has set in the meantime stays.
        if (QApplication::palette() == mAppliedPalette)
            QApplication::setPalette(replaced->palette);
    }
}

void VeskStyle::polish(QPalette& outPalette)
{
    QProxyStyle::polish(outPalette);

    const VeskStyleTheme& colors = theme();
    for (const QPalette::ColorGroup group : {QPalette::Disabled, QPalette::Active, QPalette::Inactive}) {
        outPalette.setColor(group, QPalette::Window, colors.windowBackgroundColor(group));
        outPalette.setColor(group, QPalette::Base, colors.windowBackgroundColor(group));
        outPalette.setColor(group, QPalette::AlternateBase, colors.paneBackgroundColor(VeskPalette::Normal));
        outPalette.setColor(group, QPalette::Highlight, colors.highlightedTextBackgroundColor(group));
        outPalette.setColor(group, QPalette::Text, colors.windowTextColor(group));
        outPalette.setColor(group, QPalette::HighlightedText, colors.highlightedTextColor(group));
        outPalette.setColor(group, QPalette::PlaceholderText, colors.windowTextColor(QPalette::Disabled));
        outPalette.setColor(group, QPalette::WindowText, colors.windowTextColor(group));
        outPalette.setColor(group, QPalette::Button, colors.buttonBackgroundColor(group));
        outPalette.setColor(group, QPalette::ButtonText, colors.buttonTextColor(group));
    }

    // The accent as a menu writes it, which unlike the accent itself is meant to be read.
    const QColor link = colors.colorPalette().color(VeskPalette::Highlighted, VeskPalette::MenuItemText);
    outPalette.setColor(QPalette::Link, link);
    outPalette.setColor(QPalette::LinkVisited, link);
}
