#include <vxwidgets/services/progress/VeskOverlayProgressWidget.h>

#include <vxwidgets/controls/frames/VeskFrame.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/services/progress/VeskProgressStack_p.h>
#include <vxwidgets/theme/Forms_p.h>

#include <QEvent>
#include <QProgressBar>
#include <QPushButton>

VeskOverlayProgressWidget::VeskOverlayProgressWidget(QWidget* inParent)
    : QWidget(inParent)
    , mStack(std::make_unique<VeskProgressStack>([this] { refreshFromProgress(); }))
{
    setObjectName("VeskOverlayProgressWidget");
    setAttribute(Qt::WA_NoSystemBackground);
    buildForm();
    hide();

    connect(mCancelButton, &QPushButton::clicked, this, &VeskOverlayProgressWidget::onCancelClicked);
    mFrame->installEventFilter(this);
    if (inParent)
        inParent->installEventFilter(this);
    setParentOverlayGeometry();
}

VeskOverlayProgressWidget::~VeskOverlayProgressWidget() = default;

void VeskOverlayProgressWidget::buildForm()
{
    using namespace Forms;
    // clang-format off
    Column{margins(24), spacing(0),
        stretch(2),
        make(mFrame, "mFrame").aligned(Qt::AlignHCenter).containing(Column{margins(16, 14, 16, 14), spacing(8),
            make(mTitleLabel, "mTitleLabel"),
            make(mProgressBar, "mProgressBar"),
            make(mStageLabel, "mStageLabel"),
            Row{stretch(1), make(mCancelButton, "mCancelButton", tr("Cancel"))},
        }),
        stretch(1),
    }.attachTo(this);
    // clang-format on

    mFrame->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    mFrame->setHudOverlay(true);
    mFrame->setCornerShapes(VeskFrame::CornerShapeRoundFull);
    mFrame->setCornerRadius(5);
    mFrame->setMinimumWidth(320);
    mTitleLabel->setTextFormat(Qt::PlainText);
    mStageLabel->setTextFormat(Qt::PlainText);
    mProgressBar->setTextVisible(false);
    mProgressBar->setValue(0);
    mCancelButton->hide();
}

void VeskOverlayProgressWidget::pushProgress(VXSharedPtrC<__VXProgress*> inProgress, bool inCanCancel)
{
    if (!inProgress)
        return;
    mStack->push(inProgress, inCanCancel);
    mStack->refreshNow();
}

void VeskOverlayProgressWidget::popProgress(VXSharedPtrC<__VXProgress*> inProgress)
{
    if (mStack->pop(inProgress))
        mStack->refreshNow();
}

bool VeskOverlayProgressWidget::eventFilter(QObject* inWatched, QEvent* inEvent)
{
    const QEvent::Type type = inEvent->type();
    if (type != QEvent::Move && type != QEvent::Resize && type != QEvent::Show)
        return false;

    // A mask, because being transparent for the mouse would extend to the Cancel button.
    if (inWatched == mFrame)
        setMask(mFrame->geometry());
    else if (inWatched == parent())
        setParentOverlayGeometry();
    return false;
}

void VeskOverlayProgressWidget::refreshFromProgress()
{
    if (mStack->entries().isEmpty()) {
        hide();
        return;
    }
    const auto& entry = mStack->entries().last();
    mTitleLabel->setText(entry.title());
    mStageLabel->setText(entry.stageName());
    entry.showIn(*mProgressBar, *mCancelButton);
    setParentOverlayGeometry();
    show();
}

void VeskOverlayProgressWidget::onCancelClicked()
{
    if (mStack->entries().isEmpty())
        return;
    VXProgressSetCancel(mStack->entries().last().progress.get(), true);
    mStack->refreshNow();
}

void VeskOverlayProgressWidget::setParentOverlayGeometry()
{
    if (!parentWidget())
        return;
    setGeometry(parentWidget()->rect());
    raise();
}
