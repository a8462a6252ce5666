/*
 * Looks up the pieces of a form's title bar once, at construction, and then shows, hides and
 * rearranges them. The pieces are held in QPointers, so one that was not found and one deleted
 * since both read as null. Hiding takes a widget out of its layout as well as out of sight, and
 * showing inserts it only if the layout lacks it, so calls can be repeated.
 */
#include <vxwidgets/controls/windows/FormTitleBar_p.h>

#include <vxcore/platform/VXQtSysInfo.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>

#include <QBoxLayout>
#include <QLabel>

namespace {

constexpr int kFillingStretch = 100;

} // namespace

FormTitleBar::FormTitleBar(const QWidget& inWindow, const QString& inPrefix)
    : mLayout(inWindow.findChild<QVBoxLayout*>(inPrefix + QLatin1String("layout")))
    , mCentralWidget(inWindow.findChild<QWidget*>(inPrefix + QLatin1String("centralWidget")))
    , mBar(inWindow.findChild<QWidget*>(inPrefix + QLatin1String("titleBarWidget")))
    , mRow(inWindow.findChild<QHBoxLayout*>(inPrefix + QLatin1String("titleBarLayout")))
{
    if (!mBar)
        return;
    mCloseButton = mBar->findChild<VeskCloseButton*>(inPrefix + QLatin1String("closeButton"));
    mSpacer = mBar->findChild<QWidget*>(inPrefix + QLatin1String("windowTitleSpacer"));
    mTitleLabel = mBar->findChild<QLabel*>(inPrefix + QLatin1String("windowTitle"));
    // A title that contains markup is shown as written.
    if (mTitleLabel)
        mTitleLabel->setTextFormat(Qt::PlainText);
}

QAbstractButton* FormTitleBar::closeButton() const
{
    return mCloseButton;
}

void FormTitleBar::setTitle(const QString& inTitle)
{
    if (mTitleLabel)
        mTitleLabel->setText(inTitle);
}

bool FormTitleBar::isVisible() const
{
    return mBar && mBar->isVisible();
}

void FormTitleBar::setVisible(bool inVisible)
{
    if (!mBar)
        return;
    if (mLayout && !inVisible) {
        mLayout->removeWidget(mBar);
    } else if (mLayout && mLayout->indexOf(mBar) < 0) {
        mLayout->insertWidget(0, mBar);
        // The bar goes in with no stretch of its own, so spare height goes to the central widget.
        mLayout->setStretchFactor(mCentralWidget.data(), kFillingStretch);
    }
    mBar->setVisible(inVisible);
}

void FormTitleBar::setCloseButtonVisible(bool inVisible)
{
    if (!mRow || !mCloseButton)
        return;
    if (inVisible) {
        if (mRow->indexOf(mCloseButton) < 0)
            mRow->insertWidget(0, mCloseButton);
        if (mSpacer && mRow->indexOf(mSpacer) < 0)
            mRow->addWidget(mSpacer);
        mRow->setStretchFactor(mTitleLabel.data(), kFillingStretch);
        // The row is filled with the button first and a newly added spacer last. Reversing its
        // direction on Windows mirrors that order without inserting anything again.
        if (VXQtSysInfo::isWinPlatform())
            mRow->setDirection(QBoxLayout::RightToLeft);
    } else {
        mRow->removeWidget(mCloseButton);
        if (mSpacer)
            mRow->removeWidget(mSpacer);
    }
    mCloseButton->setVisible(inVisible);
}
