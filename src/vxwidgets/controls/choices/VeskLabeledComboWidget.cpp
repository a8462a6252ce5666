#include <vxwidgets/controls/choices/VeskLabeledComboWidget.h>

#include <vxwidgets/controls/choices/CaptionedForms_p.h>
#include <vxwidgets/theme/Forms_p.h>

VeskLabeledComboWidget::VeskLabeledComboWidget(QWidget* inParent)
    : VeskFrame(inParent)
{
    Forms::setDefaultName(this, "VeskLabeledComboWidget");
    setWindowTitle(tr("Form"));
    resize(100, 24);
    Forms::make(mLabel, "mComboBoxLabel");
    Forms::make(mComboBox, "mComboBox");
    CaptionedForms::layOutBeside(*this, mLabel, mComboBox);
    mComboBox->setBackgroundStyle(VeskComboBox::BackgroundStyleNone);

    connect(mComboBox, &VeskComboBox::activated, this, &VeskLabeledComboWidget::activated);
    connect(mComboBox, &VeskComboBox::currentIndexChanged, this, &VeskLabeledComboWidget::currentIndexChanged);
    connect(mComboBox, &VeskComboBox::currentTextChanged, this, &VeskLabeledComboWidget::currentTextChanged);
    connect(mComboBox, &VeskComboBox::editTextChanged, this, &VeskLabeledComboWidget::editTextChanged);
    connect(mComboBox, &VeskComboBox::highlighted, this, &VeskLabeledComboWidget::highlighted);
    connect(mComboBox, &VeskComboBox::aboutToShowPopup, this, &VeskLabeledComboWidget::aboutToShowPopup);
    connect(mComboBox, &VeskComboBox::showingPopup, this, &VeskLabeledComboWidget::showingPopup);
    connect(mComboBox, &VeskComboBox::hidingPopup, this, &VeskLabeledComboWidget::hidingPopup);
    connect(mComboBox, &VeskComboBox::currentIndexChanged, this, &VeskLabeledComboWidget::relayout);
}

VeskLabeledComboWidget::~VeskLabeledComboWidget()
{
    // The combo box still emits while QWidget hides it, after this class is gone.
    mComboBox->disconnect(this);
}

void VeskLabeledComboWidget::setLabelText(const QString& inText)
{
    mLabel->setText(inText);
    relayout();
}

void VeskLabeledComboWidget::insertItem(int inIndex, const QIcon& inIcon, const QString& inText, const QVariant& inData)
{
    mComboBox->insertItem(inIndex, inIcon, inText, inData);
    relayout();
}

void VeskLabeledComboWidget::insertItems(int inIndex, const QList<QString>& inTexts)
{
    mComboBox->insertItems(inIndex, inTexts);
    relayout();
}

void VeskLabeledComboWidget::insertSeparator(int inIndex)
{
    mComboBox->insertSeparator(inIndex);
    relayout();
}

void VeskLabeledComboWidget::removeItem(int inIndex)
{
    mComboBox->removeItem(inIndex);
    relayout();
}

void VeskLabeledComboWidget::setItemText(int inIndex, const QString& inText)
{
    mComboBox->setItemText(inIndex, inText);
    relayout();
}

void VeskLabeledComboWidget::setPlaceholderText(const QString& inText)
{
    mComboBox->setPlaceholderText(inText);
    relayout();
}

void VeskLabeledComboWidget::setIconSize(const QSize& inSize)
{
    mComboBox->setIconSize(inSize);
    relayout();
}

void VeskLabeledComboWidget::setMaxCount(int inCount)
{
    mComboBox->setMaxCount(inCount);
    relayout();
}

void VeskLabeledComboWidget::setMaxVisibleItems(int inCount)
{
    mComboBox->setMaxVisibleItems(inCount);
    relayout();
}

void VeskLabeledComboWidget::setView(QAbstractItemView* inView)
{
    mComboBox->setView(inView);
    relayout();
}

void VeskLabeledComboWidget::clear()
{
    mComboBox->clear();
    relayout();
}

void VeskLabeledComboWidget::clearEditText()
{
    mComboBox->clearEditText();
    relayout();
}

void VeskLabeledComboWidget::setCurrentIndex(int inIndex)
{
    mComboBox->setCurrentIndex(inIndex);
    relayout();
}

void VeskLabeledComboWidget::setCurrentIndexAndBlockSignals(int inIndex)
{
    mComboBox->setCurrentIndexAndBlockSignals(inIndex);
    relayout();
}

void VeskLabeledComboWidget::setCurrentText(const QString& inText)
{
    mComboBox->setCurrentText(inText);
    relayout();
}

void VeskLabeledComboWidget::setEditText(const QString& inText)
{
    mComboBox->setEditText(inText);
    relayout();
}

void VeskLabeledComboWidget::relayout()
{
    // The row remembers the combo box's last size hint, and would otherwise answer with the old width.
    mComboBox->updateGeometry();
    updateGeometry();
}

#include "moc_VeskLabeledComboWidget.cpp"
