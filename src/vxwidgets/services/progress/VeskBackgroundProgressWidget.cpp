#include <vxwidgets/services/progress/VeskBackgroundProgressWidget.h>

#include <vxwidgets/controls/choices/VeskComboBox.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButton.h>
#include <vxwidgets/services/progress/VeskProgressStack_p.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/theme/VXWidgetsImages.h>
#include <vxwidgets/theme/VXWidgetsStrings.h>

#include <QProgressBar>

namespace {

constexpr QSize kCancelButtonSize(20, 20);

} // namespace

VeskBackgroundProgressWidget::VeskBackgroundProgressWidget(QWidget* inParent)
    : VeskWidget(inParent)
    , mStack(std::make_unique<VeskProgressStack>([this] { refreshFromProgress(); }))
{
    setWindowTitle(tr("Form"));
    resize(171, 24);
    buildForm();
    hide();

    connect(mCancelButton, &QToolButton::clicked, this, &VeskBackgroundProgressWidget::onCancelCurrentProgress);
    // The index rather than the text, since two jobs may well have the same title.
    connect(mSourceComboBox, &QComboBox::currentIndexChanged, this,
            [this] { onProgressSourceChanged(mSourceComboBox->currentText()); });
}

VeskBackgroundProgressWidget::~VeskBackgroundProgressWidget() = default;

void VeskBackgroundProgressWidget::buildForm()
{
    using namespace Forms;
    setDefaultName(this, "VeskBackgroundProgressWidget");
    // clang-format off
    Row{name("horizontalLayout"), margins(0, 0, 8, 0), spacing(8),
        make(mSourceComboBox, "progressSourceCombobox"),
        make(mProgressBar, "progressBar"),
        make(mCancelButton, "cancelButton"),
    }.attachTo(this);
    // clang-format on

    mSourceComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    mProgressBar->setValue(10);
    mProgressBar->setTextVisible(false);
    mCancelButton->setFixedSize(kCancelButtonSize);
    mCancelButton->setIconSize(kCancelButtonSize);
    mCancelButton->setIcon(VXWidgetsLoadIcon(QStringLiteral(":/VXWidgets/Buttons/CancelJob.png")));
    mCancelButton->setIconTinting(VeskIconPalette::IconTintingForeground);
    mCancelButton->setCheckable(false);
}

void VeskBackgroundProgressWidget::pushProgress(VXSharedPtrC<__VXProgress*> inProgress, bool inCanCancel)
{
    if (!inProgress)
        return;
    mStack->push(inProgress, inCanCancel);
    syncProgressSourceCombo();
    mStack->refreshNow();
}

void VeskBackgroundProgressWidget::popProgress(VXSharedPtrC<__VXProgress*> inProgress)
{
    if (!mStack->pop(inProgress))
        return;
    syncProgressSourceCombo();
    mStack->refreshNow();
}

void VeskBackgroundProgressWidget::onCancelCurrentProgress()
{
    const qsizetype index = activeIndex();
    if (index < 0)
        return;
    VXProgressSetCancel(mStack->entries()[index].progress.get(), true);
    mStack->refreshNow();
    Q_EMIT progressCanceled();
}

void VeskBackgroundProgressWidget::onProgressSourceChanged(QString)
{
    mStack->refreshNow();
}

void VeskBackgroundProgressWidget::syncProgressSourceCombo()
{
    const QSignalBlocker blocker(mSourceComboBox);
    const int index = int(activeIndex());
    mSourceComboBox->clear();
    for (const auto& entry : mStack->entries()) {
        QString text = entry.title();
        if (text.isEmpty())
            text = entry.stageName();
        mSourceComboBox->addItem(text.isEmpty() ? tr("Background Task") : text);
    }
    mSourceComboBox->setCurrentIndex(index);
}

void VeskBackgroundProgressWidget::refreshFromProgress()
{
    const qsizetype index = activeIndex();
    if (index >= 0) {
        const auto& entry = mStack->entries()[index];
        entry.showIn(*mProgressBar, *mCancelButton);
        setToolTip(VXWidgetsPlainToolTip(entry.stageName()));
        show();
        return;
    }
    mProgressBar->setRange(0, 100);
    mProgressBar->setValue(0);
    mCancelButton->hide();
    setToolTip({});
    hide();
    Q_EMIT noProgressRunning();
}

qsizetype VeskBackgroundProgressWidget::activeIndex() const
{
    const qsizetype chosen = mSourceComboBox->currentIndex();
    const qsizetype top = mStack->entries().size() - 1;
    return chosen >= 0 && chosen <= top ? chosen : top;
}
