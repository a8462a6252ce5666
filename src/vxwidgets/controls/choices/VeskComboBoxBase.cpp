#include <vxwidgets/controls/choices/VeskComboBoxBase.h>

#include <vxcore/platform/VXQtSignalBlocker.h>
#include <vxwidgets/controls/base/ControlSupport_p.h>
#include <vxwidgets/controls/choices/ComboSupport_p.h>
#include <vxwidgets/theme/painters/VeskComboBoxStyleItemDelegate.h>
#include <vxwidgets/theme/style/VeskStyleOption.h>

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStandardItemModel>

#include <utility>

namespace {

QStandardItem* standardItem(const QComboBox& inCombo, int inRow)
{
    const auto* model = qobject_cast<const QStandardItemModel*>(inCombo.model());
    return model ? model->item(inRow) : nullptr;
}

} // namespace

VeskComboBoxBase::VeskComboBoxBase(QWidget* inParent)
    : QComboBox(inParent)
{
    setItemDelegate(new VeskComboBoxStyleItemDelegate(this));
    ComboSupport::applyLook(*this);

    connect(view(), &QAbstractItemView::pressed, this, &VeskComboBoxBase::onPressed);
    connect(this, &QComboBox::highlighted, this, &VeskComboBoxBase::onHighlighted);
    view()->installEventFilter(this);
}

VeskComboBoxBase::~VeskComboBoxBase()
{
    view()->removeEventFilter(this);
}

void VeskComboBoxBase::setBackgroundStyle(BackgroundStyle inStyle)
{
    if (mBackgroundStyle == inStyle)
        return;
    mBackgroundStyle = inStyle;
    Q_EMIT backgroundStyleChanged(inStyle);
}

void VeskComboBoxBase::setCurrentIndexAndBlockSignals(int inIndex)
{
    const VXQtSignalBlocker blocker(this);
    setCurrentIndex(inIndex);
}

void VeskComboBoxBase::setEditable(bool inEditable)
{
    QComboBox::setEditable(inEditable);
    if (inEditable)
        lineEdit()->setFont(font());
}

bool VeskComboBoxBase::itemEnabled(int inRow) const
{
    const QStandardItem* item = standardItem(*this, inRow);
    return item && item->isEnabled();
}

void VeskComboBoxBase::setItemEnabled(int inRow, bool inEnabled)
{
    if (QStandardItem* item = standardItem(*this, inRow))
        item->setEnabled(inEnabled);
}

bool VeskComboBoxBase::isSeparator(const QModelIndex& inIndex) const
{
    return inIndex.data(Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator");
}

QSize VeskComboBoxBase::sizeHint() const
{
    return sizeFromContents(QComboBox::sizeHint());
}

QSize VeskComboBoxBase::minimumSizeHint() const
{
    return sizeFromContents(QComboBox::minimumSizeHint());
}

void VeskComboBoxBase::showPopup()
{
    mPopupOpenIndex = currentIndex();
    if (mAboutToShowPopupFunc)
        mAboutToShowPopupFunc(this);
    Q_EMIT aboutToShowPopup();
    ComboSupport::releasePopupWidth(*this);
    QComboBox::showPopup();
    Q_EMIT showingPopup();
}

void VeskComboBoxBase::hidePopup()
{
    Q_EMIT hidingPopup();
    QComboBox::hidePopup();
}

void VeskComboBoxBase::initStyleOption(QStyleOptionComboBox* outOption) const
{
    QComboBox::initStyleOption(outOption);
    if (currentIndex() == -1) {
        if (!mPlaceholderText.isEmpty())
            outOption->currentText = mPlaceholderText;
        if (!mPlaceholderIcon.isNull())
            outOption->currentIcon = mPlaceholderIcon;
    }
    if (auto* option = qstyleoption_cast<VeskStyleOptionComboBox*>(outOption))
        option->backgroundStyle = mBackgroundStyle;
}

bool VeskComboBoxBase::event(QEvent* inEvent)
{
    // A host may use Tab as a shortcut, but within a form it must still move the focus.
    if (inEvent->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(inEvent);
        if (key->key() == Qt::Key_Tab && !key->isAutoRepeat())
            inEvent->accept();
    }
    return QComboBox::event(inEvent);
}

bool VeskComboBoxBase::eventFilter(QObject* inWatched, QEvent* inEvent)
{
    if (inEvent->type() == QEvent::FocusOut && inWatched == view()) {
        endPreview();
        hidePopup();
    } else if (inEvent->type() == QEvent::Leave && inWatched == view()) {
        mPressedIndex = -1;
    }
    return QComboBox::eventFilter(inWatched, inEvent);
}

void VeskComboBoxBase::changeEvent(QEvent* inEvent)
{
    QComboBox::changeEvent(inEvent);
    ControlSupport::passMouseThroughWhileDisabled(*this, *inEvent);
}

void VeskComboBoxBase::paintEvent(QPaintEvent*)
{
    VeskStyleOptionComboBox option;
    initStyleOption(&option);
    ComboSupport::paintFace(*this, option, mLastSizeHint);
}

void VeskComboBoxBase::wheelEvent(QWheelEvent* inEvent)
{
    inEvent->ignore();
}

void VeskComboBoxBase::onPressed(const QModelIndex& inIndex)
{
    mPressedIndex = inIndex.row();
    mPopupOpenIndex = -1;
}

void VeskComboBoxBase::onHighlighted(int inIndex)
{
    mHighlightedIndex = inIndex;
    // Dragging from the face into the list chooses a row without ever pressing on it.
    if (QGuiApplication::mouseButtons().testFlag(Qt::LeftButton))
        mPressedIndex = inIndex;
}

QRect VeskComboBoxBase::subControlRect(QStyle::SubControl inSubControl) const
{
    VeskStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ComboBox, &option, inSubControl, this);
}

QSize VeskComboBoxBase::sizeFromContents(const QSize& inContents) const
{
    ensurePolished();
    VeskStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, inContents, this);
}

void VeskComboBoxBase::endPreview()
{
    if (mPressedIndex != mHighlightedIndex && mPopupOpenIndex != -1)
        Q_EMIT highlighted(std::exchange(mPopupOpenIndex, -1));
    mPressedIndex = -1;
    mHighlightedIndex = -1;
}

#include "moc_VeskComboBoxBase.cpp"
