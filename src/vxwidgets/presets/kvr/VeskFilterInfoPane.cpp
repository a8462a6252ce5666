/*
 * Builds a column of labels on the parent widget and fills it with the facts about one filter. The
 * constructor creates the labels and stores them in the form, and everything after it reaches them
 * through there. setContent and clearContent switch the column between a filter and a "No filter
 * selected" state. setDescKeywordHeight uses the same labels as measuring tools, putting texts in
 * for a moment to find their wrapped heights.
 */
#include <vxwidgets/presets/kvr/VeskFilterInfoPane.h>

#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/theme/VXWidgetsImages.h>

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

// Holds plain pointers: destroying the form deletes none of the widgets.
struct VeskFilterInfoPane::Form
{
    QVBoxLayout* main_layout = nullptr;
    QWidget* filterInfoWidget = nullptr;
    QVBoxLayout* filterInfoWidget_layout = nullptr;
    QHBoxLayout* labelBeforeAfter_layout = nullptr;
    VeskLabel* labelBefore = nullptr;
    VeskLabel* labelAfter = nullptr;
    QWidget* filterThumbOuter = nullptr;
    QVBoxLayout* filterThumbOuter_layout = nullptr;
    QLabel* filterThumb = nullptr;
    VeskLabel* thumbnailCopyright = nullptr;
    VeskLabel* filterDesc = nullptr;
    VeskLabel* filterKeywordsSimple = nullptr;
};

namespace {

/// The short labels: as wide as they may grow, one line high.
void shapeCaption(VeskLabel* ioLabel, Qt::Alignment inAlignment)
{
    // The equal stretch lets the two captions that share a row divide its width evenly.
    QSizePolicy policy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    policy.setHorizontalStretch(1);
    ioLabel->setSizePolicy(policy);
    ioLabel->setMinimumSize(0, 16);
    ioLabel->setMaximumSize(QWIDGETSIZE_MAX, 20);
    ioLabel->setAlignment(inAlignment);
}

/// The texts that wrap, at the pane's width.
void shapeText(VeskLabel* ioLabel)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHorizontalStretch(1);
    ioLabel->setSizePolicy(policy);
    // Minimum and maximum width are equal, so a longer text can only grow downwards.
    ioLabel->setMinimumSize(225, 16);
    ioLabel->setMaximumSize(225, QWIDGETSIZE_MAX);
    ioLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ioLabel->setWordWrap(true);
}

} // namespace

VeskFilterInfoPane::VeskFilterInfoPane(QWidget* inParent)
    : QWidget(inParent)
    , ui(std::make_unique<Form>())
{
    Q_ASSERT(inParent);
    // Name, size, policy and layout all go to the parent from here on, not to this widget.
    QWidget* form = inParent;
    Forms::setDefaultName(form, "VeskFilterInfoPane");
    form->resize(225, 332);
    form->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    form->setMinimumSize(0, 332);

    using namespace Forms;
    // The store() and make() calls fill the form's pointers, so this must run before the lines
    // below that use them.
    Column{
        name("main_layout"),
        spacing(0),
        margins(0),
        store(ui->main_layout),
        make(ui->filterInfoWidget, "filterInfoWidget")
            .containing(Column{
                name("filterInfoWidget_layout"),
                spacing(8),
                margins(0),
                store(ui->filterInfoWidget_layout),
                Row{
                    name("labelBeforeAfter_layout"),
                    spacing(8),
                    margins(0),
                    store(ui->labelBeforeAfter_layout),
                    make(ui->labelBefore, "labelBefore"),
                    make(ui->labelAfter, "labelAfter"),
                },
                make(ui->filterThumbOuter, "filterThumbOuter")
                    .containing(Column{
                        name("filterThumbOuter_layout"),
                        spacing(0),
                        margins(0, 1, 0, 1),
                        store(ui->filterThumbOuter_layout),
                        make(ui->filterThumb, "filterThumb"),
                    }),
                make(ui->thumbnailCopyright, "thumbnailCopyright"),
                make(ui->filterDesc, "filterDesc"),
                make(ui->filterKeywordsSimple, "filterKeywordsSimple"),
            }),
    }
        .attachTo(form);

    ui->filterInfoWidget->setMaximumSize(225, QWIDGETSIZE_MAX);
    shapeCaption(ui->labelBefore, Qt::AlignLeft | Qt::AlignBottom);
    ui->labelBefore->setText(tr("Before"));
    shapeCaption(ui->labelAfter, Qt::AlignRight | Qt::AlignBottom);
    ui->labelAfter->setText(tr("After"));
    ui->filterThumb->setFixedSize(225, 150);
    ui->filterThumb->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    shapeCaption(ui->thumbnailCopyright, Qt::AlignRight | Qt::AlignTop);
    ui->thumbnailCopyright->setText(tr("Photo:"));
    shapeText(ui->filterDesc);
    ui->filterDesc->setText(tr("Undefined"));
    shapeText(ui->filterKeywordsSimple);
    ui->filterKeywordsSimple->setText(tr("Undefined"));
    // Matches slots by object name, so it has to come after the widgets are named.
    QMetaObject::connectSlotsByName(form);
}

// Defined here because the unique_ptr needs the complete Form to delete it.
VeskFilterInfoPane::~VeskFilterInfoPane() = default;

VXErrorStatus VeskFilterInfoPane::initialize(const QFont& inFont)
{
    // filterThumb is left out, since it shows a picture and no text.
    for (QLabel* label :
         {ui->labelBefore, ui->labelAfter, ui->thumbnailCopyright, ui->filterDesc, ui->filterKeywordsSimple})
        label->setFont(inFont);
    return kVXSuccess;
}

void VeskFilterInfoPane::setContent(const QString& inImageName, const QString& inDescription,
                                    const QString& inPhotoCredit, const QStringList& inKeywords)
{
    // clearContent() empties one caption and puts its message in the other, so both are set again
    // here.
    ui->labelBefore->setText(tr("Before"));
    ui->labelAfter->setText(tr("After"));
    mPixmap = VXWidgetsLoadPixmap(":/ModalFilters/" + inImageName + ".png");
    // The lower bound of 1 keeps the target size from collapsing to nothing.
    const int ratio = std::max(1, VXWidgetsGetDevicePixelRatio());
    // The thumbnail has a fixed size, so its maximum is its real size: at a ratio of 2 the target
    // is 450 by 300 pixels, which then shows as 225 by 150. The picture is stretched to fill that,
    // whatever its own proportions.
    const QSize target = ui->filterThumb->maximumSize() * ratio;
    // A picture that did not load leaves an empty pixmap, which wipes the previous filter's
    // thumbnail.
    QPixmap shown =
        mPixmap.isNull() ? QPixmap() : mPixmap.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    shown.setDevicePixelRatio(ratio);
    ui->filterThumb->setPixmap(shown);
    ui->thumbnailCopyright->setText(tr("Photo") + ": " + inPhotoCredit);
    ui->filterDesc->setText(inDescription);
    ui->filterKeywordsSimple->setText(formatKeywords(inKeywords));
}

void VeskFilterInfoPane::clearContent()
{
    // The right-hand caption doubles as the place for the message.
    ui->labelAfter->setText(tr("No filter selected"));
    ui->labelBefore->clear();
    ui->filterThumb->clear();
    ui->thumbnailCopyright->clear();
    ui->filterDesc->clear();
    ui->filterKeywordsSimple->clear();
}

QString VeskFilterInfoPane::formatKeywords(const QStringList& inKeywords)
{
    // Sorts a copy, so the caller's list keeps its order. The keywords "warm", "Blue" and "airy"
    // become "Keywords: Blue, airy, warm"; duplicates stay.
    QStringList sorted = inKeywords;
    // Case-sensitive, by code point, so that capitals come before small letters.
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& inLeft, const QString& inRight) { return inLeft.compare(inRight) < 0; });
    return tr("Keywords") + ": " + sorted.join(", ");
}

int VeskFilterInfoPane::getNewLabelHeight(const QLabel* inLabel) const
{
    // Measures the text the label holds now, at its current width and in its own font, so text and
    // font must be set beforehand. Line breaks in the text count as spaces, and only word wrap
    // starts a new line.
    const QRect area(0, 0, inLabel->width(), inLabel->maximumHeight());
    const int flags = int(inLabel->alignment()) | Qt::TextSingleLine | Qt::TextWordWrap;
    return QFontMetrics(inLabel->font()).boundingRect(area, flags, inLabel->text()).height();
}

void VeskFilterInfoPane::setDescKeywordHeight(const QString& inDescription, const QStringList& inKeywords)
{
    // getNewLabelHeight() reads the text from the label, so the new texts are put in to be
    // measured and these saved ones are put back at the end. Only the minimum heights stay
    // changed.
    const QString description = ui->filterDesc->text();
    const QString keywords = ui->filterKeywordsSimple->text();

    ui->filterDesc->setText(inDescription);
    ui->filterDesc->setMinimumHeight(getNewLabelHeight(ui->filterDesc));
    ui->filterDesc->updateGeometry();
    ui->filterKeywordsSimple->setText(formatKeywords(inKeywords));
    ui->filterKeywordsSimple->setMinimumHeight(getNewLabelHeight(ui->filterKeywordsSimple));
    ui->filterKeywordsSimple->updateGeometry();

    ui->filterDesc->setText(description);
    ui->filterKeywordsSimple->setText(keywords);
}

#include "moc_VeskFilterInfoPane.cpp"
