#include <vxwidgets/browse/info/VeskInfoBrowser.h>

#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/theme/VeskFont.h>

#include <QFormLayout>
#include <QLabel>

struct VeskInfoBrowser::Form
{
    QFormLayout* formLayout = nullptr;
    QLabel* mBrCR = nullptr;
    QLabel* mBrCaptureTimeLabel = nullptr;
    QLabel* mBrMod = nullptr;
    QLabel* mBrModifiedTimeLabel = nullptr;
    QLabel* mBrCS = nullptr;
    QLabel* mBrColorSpaceLabel = nullptr;
    QLabel* mBrExp = nullptr;
    QLabel* mBrExposureLabel = nullptr;
    QLabel* mBrSz = nullptr;
    QLabel* mBrDiskFileSizeLabel = nullptr;

    std::array<QLabel*, 5> values() const
    {
        return {mBrCaptureTimeLabel, mBrModifiedTimeLabel, mBrColorSpaceLabel, mBrExposureLabel, mBrDiskFileSizeLabel};
    }
};

namespace {

constexpr Qt::Alignment kCaptionAlignment = Qt::AlignRight | Qt::AlignVCenter;

} // namespace

VeskInfoBrowser::VeskInfoBrowser(QWidget* inParent)
    : VeskPaneControlsWidget(inParent)
    , mForm(std::make_unique<Form>())
{
    using namespace Forms;
    setDefaultName(this, "VeskInfoBrowser");
    resize(220, 104);

    Form& form = *mForm;
    // clang-format off
    Grid{name("formLayout"), margins(4), spacing(4),
        make(form.mBrCR, "mBrCR", tr("Captured")).at(0, 0).aligned(kCaptionAlignment),
        make(form.mBrCaptureTimeLabel, "mBrCaptureTimeLabel").at(0, 1),
        make(form.mBrMod, "mBrMod", tr("Modified")).at(1, 0).aligned(kCaptionAlignment),
        make(form.mBrModifiedTimeLabel, "mBrModifiedTimeLabel").at(1, 1),
        make(form.mBrCS, "mBrCS", tr("Color Space")).at(2, 0).aligned(kCaptionAlignment),
        make(form.mBrColorSpaceLabel, "mBrColorSpaceLabel").at(2, 1),
        make(form.mBrExp, "mBrExp", tr("Exposure")).at(3, 0).aligned(kCaptionAlignment),
        make(form.mBrExposureLabel, "mBrExposureLabel").at(3, 1),
        make(form.mBrSz, "mBrSz", tr("File Size")).at(4, 0).aligned(kCaptionAlignment),
        make(form.mBrDiskFileSizeLabel, "mBrDiskFileSizeLabel").at(4, 1),
    }.attachTo(this);
    // clang-format on
    setWindowTitle(tr("File Info"));

    for (QLabel* caption : {form.mBrCR, form.mBrMod, form.mBrCS, form.mBrExp, form.mBrSz})
        caption->setFont(VeskFont::mainFont());
    for (QLabel* value : form.values()) {
        value->setFont(VeskFont::mainFont());
        value->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        // The values come from the photo's file and metadata, which may hold anything.
        value->setTextFormat(Qt::PlainText);
    }
}

VeskInfoBrowser::~VeskInfoBrowser() = default;

void VeskInfoBrowser::setCreated(QString inText)
{
    mForm->mBrCaptureTimeLabel->setText(inText);
}

void VeskInfoBrowser::setLastModified(QString inText)
{
    mForm->mBrModifiedTimeLabel->setText(inText);
}

void VeskInfoBrowser::setColorSpace(QString inText)
{
    mForm->mBrColorSpaceLabel->setText(inText);
}

void VeskInfoBrowser::setExposure(QString inText, bool inItalic)
{
    mForm->mBrExposureLabel->setText(inText);
    QFont font = VeskFont::mainFont();
    font.setItalic(inItalic);
    mForm->mBrExposureLabel->setFont(font);
}

void VeskInfoBrowser::setFileSize(QString inText)
{
    mForm->mBrDiskFileSizeLabel->setText(inText);
}

void VeskInfoBrowser::clear()
{
    for (QLabel* value : mForm->values())
        value->clear();
}

#include "moc_VeskInfoBrowser.cpp"
