/*
 * Lets the line edit paint itself and then, if asked to, draws a badge over its right end. Focus
 * and mouse position are read afresh at each paint to choose between the two images.
 */
#include <vxwidgets/controls/fields/VeskNewFolderNameEdit.h>

#include <vxwidgets/theme/VXWidgetsImages.h>

#include <QCursor>
#include <QStylePainter>

VeskNewFolderNameEdit::VeskNewFolderNameEdit(QWidget* inParent)
    : VeskLineEdit(inParent)
    , mNormalBadge(VXWidgetsLoadPixmap(QStringLiteral(":/VXWidgets/Buttons/TextClearEdit.png")))
    , mHotBadge(VXWidgetsLoadPixmap(QStringLiteral(":/VXWidgets/Buttons/TextClear.png")))
{
    setBorderStyle(BorderHighlight);
    // A folder name may contain the character that groups digits, such as a comma.
    setIgnoreLocaleSeparator(false);
    setMouseTracking(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void VeskNewFolderNameEdit::paintEvent(QPaintEvent* inEvent)
{
    VeskLineEdit::paintEvent(inEvent);
    if (!mShowDuplicateBadge)
        return;

    const int inset = fontMetrics().averageCharWidth() / 2;
    const QRect area = rect().adjusted(inset, 0, -inset, 0);
    // Focus alone makes the badge hot, wherever the mouse is; a disabled field keeps the normal
    // one.
    const bool hot = isEnabled() && (hasFocus() || area.contains(mapFromGlobal(QCursor::pos())));

    QStylePainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawItemPixmap(area, Qt::AlignRight | Qt::AlignVCenter, hot ? mHotBadge : mNormalBadge);
}

#include "moc_VeskNewFolderNameEdit.cpp"
