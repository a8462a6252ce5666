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
    // A form layout, so that hosts and styles see the caption and value columns of a form.
    form.formLayout = new QFormLayout(this);
    form.formLayout->setObjectName(QStringLiteral("formLayout"));
    form.formLayout->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    form.formLayout->setLabelAlignment(kCaptionAlignment);
    form.formLayout->setHorizontalSpacing(4);
    form.formLayout->setVerticalSpacing(4);
    form.formLayout->setContentsMargins(4, 4, 4, 4);
    const auto addRow = [&form](QLabel*& outCaption, const char* inCaptionName, const QString& inCaption,
                                QLabel*& outValue, const char* inValueName) {
        outCaption = new QLabel(inCaption);
        outCaption->setObjectName(QLatin1String(inCaptionName));
        outCaption->setAlignment(kCaptionAlignment);
        outValue = new QLabel;
        outValue->setObjectName(QLatin1String(inValueName));
        form.formLayout->addRow(outCaption, outValue);
    };
    addRow(form.mBrCR, "mBrCR", tr("Captured"), form.mBrCaptureTimeLabel, "mBrCaptureTimeLabel");
    addRow(form.mBrMod, "mBrMod", tr("Modified"), form.mBrModifiedTimeLabel, "mBrModifiedTimeLabel");
    addRow(form.mBrCS, "mBrCS", tr("Color Space"), form.mBrColorSpaceLabel, "mBrColorSpaceLabel");
    addRow(form.mBrExp, "mBrExp", tr("Exposure"), form.mBrExposureLabel, "mBrExposureLabel");
    addRow(form.mBrSz, "mBrSz", tr("File Size"), form.mBrDiskFileSizeLabel, "mBrDiskFileSizeLabel");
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
