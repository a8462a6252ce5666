#include <vxwidgets/controls/choices/VeskFontComboBox.h>

#include <vxwidgets/controls/choices/ComboSupport_p.h>
#include <vxwidgets/theme/style/VeskStyleOption.h>

VeskFontComboBox::VeskFontComboBox(QWidget* inParent)
    : QFontComboBox(inParent)
{
    ComboSupport::applyLook(*this);
    connect(this, &QComboBox::currentTextChanged, this, &QWidget::updateGeometry);
}

QSize VeskFontComboBox::sizeHint() const
{
    const QSize needed = sizeFromContents(QFontComboBox::sizeHint());
    // Until something has sized it, a widget has Qt's stand-in size, which without a parent is that of a window.
    return testAttribute(Qt::WA_Resized) ? needed.expandedTo(size()) : needed;
}

QSize VeskFontComboBox::minimumSizeHint() const
{
    return sizeFromContents(QFontComboBox::minimumSizeHint());
}

void VeskFontComboBox::showPopup()
{
    ComboSupport::releasePopupWidth(*this);
    QFontComboBox::showPopup();
}

QRect VeskFontComboBox::popupRect() const
{
    VeskStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxListBoxPopup, this);
}

void VeskFontComboBox::paintEvent(QPaintEvent*)
{
    VeskStyleOptionComboBox option;
    initStyleOption(&option);
    ComboSupport::paintFace(*this, option, mLastSizeHint);
}

QSize VeskFontComboBox::sizeFromContents(const QSize& inContents) const
{
    ensurePolished();
    VeskStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, inContents, this);
}

#include "moc_VeskFontComboBox.cpp"
