/*
 * Builds a three-step form for a batch save: the source folder, the target folder, and the file
 * type with its JPEG quality. The widgets themselves hold the state; the getters read them and the
 * setters write them, so there is no second copy to keep in step. A change of file type, by the
 * user or the host, passes through setFileType(), which shows the quality slider for JPEG and
 * hides it otherwise. The first show fixes the widths of buttons and paths. The dimming background
 * comes up with the dialog and closes when it hides.
 */
#include <vxwidgets/dialogs/common/VXBatchSaveDlg.h>

#include <vxcore/platform/VXQtSysInfo.h>
#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/controls/buttons/VeskCheckBox.h>
#include <vxwidgets/controls/choices/VeskComboBox.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/controls/sliders/VeskHSliderEditWidget.h>
#include <vxwidgets/panes/windows/VeskModalBackground.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/theme/VeskFont.h>

#include <QFileDialog>
#include <QGridLayout>

#include <algorithm>
#include <array>
#include <utility>

namespace {

/// In the order of the list. The names are those of the formats, which are not translated.
constexpr std::array kFileTypes{
    std::pair{"Photoshop", kVXImageFormatPhotoshop},
    std::pair{"JPEG", kVXImageFormatJPEG},
    std::pair{"JXL", kVXImageFormatJXL},
    std::pair{"TIFF", kVXImageFormatTIFF},
    std::pair{"PNG", kVXImageFormatPNG},
};

// An item that adds no widget but changes the layout it stands in. The dialog is then held at its
// size hint and follows it when the quality slider comes or goes.
Forms::Item fixedSize()
{
    return Forms::Item([](QLayout& ioLayout) { ioLayout.setSizeConstraint(QLayout::SetFixedSize); });
}

/// A field that is a box of its own, as each step's widgets are.
Forms::Item field(const char* inName, const Forms::Layout& inLayout)
{
    QWidget* widget = nullptr;
    return Forms::make(widget, inName).containing(inLayout);
}

} // namespace

// CustomizeWindowHint drops the default title bar hints, so only the title and the close button
// are asked for.
VXBatchSaveDlg::VXBatchSaveDlg(QWidget* inParent)
    : QDialog(inParent, Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
{
    buildForm();
    for (VeskLabel* step : {mOneLabel, mTwoLabel, mThreeLabel})
        step->setFont(VeskFont::extraLargeFont());

    // Takes the dialog's parent and not the dialog, since stackUnder() orders siblings only. The
    // destructor therefore has to delete it.
    mModalBackground = new VeskModalBackground(inParent, Qt::Widget, false);
    mModalBackground->stackUnder(this);

    connect(mWhichPhotosButton, &VeskButton::clicked, this, [this] {
        chooseFolder(mWhichPhotosPathLabel, sourcePlaceholder(), tr("Choose Source Folder for photos"));
    });
    connect(mSaveLocationButton, &VeskButton::clicked, this, [this] {
        chooseFolder(mSaveLocationPathLabel, targetPlaceholder(), tr("Choose Destination Folder for photos"));
    });

    // Filled before the signal is connected: the first item added to an empty combo box becomes
    // the current one, which would already call setFileType() here.
    fillFileTypes();
    connect(mFileTypeComboBox, &QComboBox::currentIndexChanged, this,
            [this](int inIndex) { setFileType(VXImageFormatType(mFileTypeComboBox->itemData(inIndex).toInt())); });

    // Windows puts the confirming button first; so does every other system that is not macOS.
    if (VXQtSysInfo::isWinPlatform())
        mButtonsWidgetLayout->setDirection(QBoxLayout::RightToLeft);
    connect(mOkButton, &VeskButton::clicked, this, &QDialog::accept);
    connect(mCancelButton, &VeskButton::clicked, this, &QDialog::reject);
}

/// The background is not a child of the dialog, and may have been closed and deleted with its own parent already.
VXBatchSaveDlg::~VXBatchSaveDlg()
{
    // The pointer is null once the background is gone, and deleting null does nothing.
    delete mModalBackground.data();
}

void VXBatchSaveDlg::buildForm()
{
    using namespace Forms;
    setDefaultName(this, "VXBatchSaveDlg");
    resize(316, 215);
    setWindowTitle(tr("Batch"));

    // Keeps the number at the top right of its cell, next to the first line of the step.
    const auto stepLabel = [](VeskLabel*& outLabel, const char* inName, const QString& inText) {
        return make(outLabel, inName, inText).aligned(Qt::AlignRight | Qt::AlignTop);
    };
    QWidget* bottom = nullptr;
    // Column 0 holds the step numbers and column 1 their fields: rows 1 and 2 for the source, 3
    // and 4 for the target, 5 and 6 for the file type. The buttons in row 7 span both columns.
    Grid{
        name("formLayout"),
        margins(8),
        fixedSize(),
        Item([](QLayout& ioLayout) {
            // The cast holds because this item stands directly in a Grid. Moved into a Row or
            // Column, it would cast a box layout to the wrong type.
            auto& grid = static_cast<QGridLayout&>(ioLayout);
            grid.setHorizontalSpacing(2);
            grid.setVerticalSpacing(1);
        }),
        stepLabel(mOneLabel, "oneLabel", tr("①")).at(1, 0),
        field("widget_3",
              Column{
                  name("verticalLayout_2"),
                  spacing(1),
                  margins(0),
                  field("widget",
                        Row{
                            name("horizontalLayout"),
                            margins(0),
                            make<VeskLabel>("whichPhotosLabel", tr("Which Photos?")).stretched(100),
                            make(mWhichPhotosButton, "whichPhotosButton", tr("Choose...")),
                        }),
              })
            .at(1, 1),
        field("widget_5",
              Column{
                  name("verticalLayout_3"),
                  spacing(2),
                  margins(0),
                  make(mWhichPhotosPathLabel, "whichPhotosPathLabel", sourcePlaceholder()),
                  make(mIncludeSubfoldersCheckBox, "includeSubfoldersCheckBox", tr("Include Subfolders")),
              })
            .at(2, 1),
        stepLabel(mTwoLabel, "twoLabel", tr("②")).at(3, 0),
        field("widget_4",
              Column{
                  name("verticalLayout"),
                  spacing(2),
                  margins(0),
                  field("widget_2",
                        Row{
                            name("horizontalLayout_2"),
                            margins(0),
                            make<VeskLabel>("saveLocationLabel", tr("Save Location")).stretched(100),
                            make(mSaveLocationButton, "saveLocationButton", tr("Choose...")),
                        }),
              })
            .at(3, 1),
        field("widget_7",
              Column{
                  name("verticalLayout_4"),
                  spacing(2),
                  margins(0),
                  make(mSaveLocationPathLabel, "saveLocationPathLabel", targetPlaceholder()),
              })
            .at(4, 1),
        stepLabel(mThreeLabel, "threeLabel", tr("③")).at(5, 0),
        make<VeskLabel>("fileTypeLabel", tr("File Type")).at(5, 1),
        field("fileTypeWidget",
              Column{
                  name("fileTypeWidgetLayout"),
                  spacing(1),
                  margins(0),
                  store(mFileTypeWidgetLayout),
                  make(mFileTypeComboBox, "fileTypeComboBox"),
                  make(mJpegQualitySlider, "jpegQualitySlider"),
              })
            .at(6, 1),
        make(bottom, "widget_6")
            .containing(Row{
                name("horizontalLayout_3"),
                margins(0),
                spacer(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum).stretched(100),
                field("buttonsWidget",
                      Row{
                          name("buttonsWidgetLayout"),
                          spacing(2),
                          margins(0),
                          store(mButtonsWidgetLayout),
                          make(mCancelButton, "cancelButton", tr("Cancel")),
                          make(mOkButton, "okButton", tr("OK")),
                      }),
            })
            .at(7, 0, 1, 2),
    }
        .attachTo(this);
    // Return confirms the form wherever the focus is. Left to itself the dialog would make the first button of its
    // focus chain the default, and Return would open the source folder's chooser.
    mOkButton->setDefault(true);

    // These labels have no member and are found by the object names given above. findChild()
    // returns null for a name it does not find, so a name changed there must be changed here too.
    for (const char* header : {"whichPhotosLabel", "saveLocationLabel", "fileTypeLabel"})
        findChild<VeskLabel*>(header)->setLabelStyle(VeskLabel::HeaderStyle);
    for (VeskLabel* step : {mOneLabel, mTwoLabel, mThreeLabel})
        step->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    for (const char* fieldName : {"widget_3", "widget_5", "widget_4", "fileTypeWidget", "widget_7", "widget_6"})
        findChild<QWidget*>(fieldName)->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    for (VeskLabel* path : {mWhichPhotosPathLabel, mSaveLocationPathLabel})
        path->setElideMode(Qt::ElideMiddle);
    // The row spans both columns, so its 300 pixels and the margins of 8 on either side keep the
    // dialog at least 316 wide, the width passed to resize().
    bottom->setMinimumSize(300, 0);
    mFileTypeComboBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    mJpegQualitySlider->setLabelText(tr("Quality"));
    mJpegQualitySlider->setLabelObjectName(QStringLiteral("qualityLabel"));
}

// Each entry carries its format as item data, and lookups go by that data and not by position.
// Only the fallback to entry 0 depends on the order of the list.
void VXBatchSaveDlg::fillFileTypes()
{
    for (const auto& [text, type] : kFileTypes)
        mFileTypeComboBox->addItem(QIcon(), QString::fromLatin1(text), int(type));
}

// Until a folder is chosen or set, this is the placeholder text and not an empty string.
QString VXBatchSaveDlg::whichPhotosPath() const
{
    return mWhichPhotosPathLabel->text();
}

void VXBatchSaveDlg::setWhichPhotosPath(const QString& inPath)
{
    mWhichPhotosPathLabel->setText(inPath);
    // The tooltip gives the whole path, which the label may show shortened.
    mWhichPhotosPathLabel->setToolTip(inPath);
}

bool VXBatchSaveDlg::includeSubfolders() const
{
    return mIncludeSubfoldersCheckBox->isChecked();
}

void VXBatchSaveDlg::setIncludeSubfolders(bool inInclude)
{
    mIncludeSubfoldersCheckBox->setChecked(inInclude);
}

// Gives the target placeholder while no folder is set, as whichPhotosPath() does for the source.
QString VXBatchSaveDlg::saveLocationPath() const
{
    return mSaveLocationPathLabel->text();
}

void VXBatchSaveDlg::setSaveLocationPath(const QString& inPath)
{
    mSaveLocationPathLabel->setText(inPath);
    mSaveLocationPathLabel->setToolTip(inPath);
}

VXImageFormatType VXBatchSaveDlg::fileType() const
{
    // With nothing selected the index is -1, which becomes 0, so the answer is the first entry,
    // Photoshop.
    const int index = std::max(mFileTypeComboBox->currentIndex(), 0);
    return VXImageFormatType(mFileTypeComboBox->itemData(index).toInt());
}

void VXBatchSaveDlg::setFileType(VXImageFormatType inType)
{
    // PNG, the fifth entry, gives 4. A type that is not in the list gives -1 from findData(),
    // which becomes 0 and selects Photoshop.
    const int index = std::max(mFileTypeComboBox->findData(int(inType)), 0);
    // Setting the index emits the signal that calls this method again. On that inner call the
    // index already matches, so it goes no further round.
    if (index != mFileTypeComboBox->currentIndex())
        mFileTypeComboBox->setCurrentIndex(index);
    // While the dialog is hidden the slider can wait, for showEvent() brings it into line with the
    // type.
    if (isVisible())
        showQualityForJpeg(fileType());
}

// Returns the slider's value whatever the file type, so it matters only when fileType() is JPEG.
int VXBatchSaveDlg::jpegQuality() const
{
    return mJpegQualitySlider->value();
}

void VXBatchSaveDlg::setJpegQuality(int inQuality)
{
    mJpegQualitySlider->setValue(inQuality);
}

/// Out of the layout while hidden, so that the fixed-size dialog shrinks by the slider's spacing too.
void VXBatchSaveDlg::showQualityForJpeg(VXImageFormatType inType)
{
    const bool jpeg = inType == kVXImageFormatJPEG;
    mJpegQualitySlider->setVisible(jpeg);
    // indexOf() gives -1 for a widget outside the layout. The check keeps a repeated call for JPEG
    // from adding the slider twice. Removing it leaves its parent as it was, so the slider lives
    // on and can be added back.
    const bool inLayout = mFileTypeWidgetLayout->indexOf(mJpegQualitySlider) >= 0;
    if (jpeg && !inLayout)
        mFileTypeWidgetLayout->addWidget(mJpegQualitySlider);
    else if (!jpeg && inLayout)
        mFileTypeWidgetLayout->removeWidget(mJpegQualitySlider);
}

// The form shows this text and chooseFolder() compares against it, so both must get it from here:
// two differing texts would make the placeholder pass for a folder.
QString VXBatchSaveDlg::sourcePlaceholder()
{
    return tr("<source path>");
}

QString VXBatchSaveDlg::targetPlaceholder()
{
    return tr("<target path>");
}

void VXBatchSaveDlg::chooseFolder(VeskLabel* ioPathLabel, const QString& inPlaceholder, const QString& inCaption)
{
    // The placeholder names no folder. Handed to the chooser, it would stand in its name field as the folder to take.
    const QString start = ioPathLabel->text() == inPlaceholder ? QString() : ioPathLabel->text();
    const QString folder = QFileDialog::getExistingDirectory(
        this, inCaption, start, QFileDialog::ShowDirsOnly | QFileDialog::HideNameFilterDetails);
    // The chooser returns an empty string when cancelled; the earlier path then stays.
    if (folder.isEmpty())
        return;
    ioPathLabel->setText(folder);
    ioPathLabel->setToolTip(folder);
}

/// The buttons share the wider one's width, and the paths keep the width they first had: a longer path is shortened
/// in the middle instead of widening the dialog.
void VXBatchSaveDlg::sizeButtonsAndPaths()
{
    // Widths mean something only after the layout has run, which is why the first show calls this
    // and not the constructor. With OK at 60 and Cancel at 75, both get a minimum of 75.
    const int buttonWidth = std::max(mOkButton->width(), mCancelButton->width());
    for (VeskButton* button : {mOkButton, mCancelButton})
        button->setMinimumWidth(buttonWidth);
    // The wider label sets the limit for both: widths of 280 and 250 give each a maximum of 280.
    const int pathWidth = std::max(mWhichPhotosPathLabel->width(), mSaveLocationPathLabel->width());
    for (VeskLabel* path : {mWhichPhotosPathLabel, mSaveLocationPathLabel})
        path->setMaximumWidth(pathWidth);
}

void VXBatchSaveDlg::showEvent(QShowEvent* inEvent)
{
    QDialog::showEvent(inEvent);
    // Put inside another window, the dialog is part of what would be dimmed.
    if (mModalBackground && isWindow())
        mModalBackground->show();
    // exchange() returns the old flag and clears it in one step, so the widths are taken at the
    // first show only.
    if (std::exchange(mFirstShow, false))
        sizeButtonsAndPaths();
    // At every show, for a host may change the type between two runs.
    showQualityForJpeg(fileType());
}

void VXBatchSaveDlg::hideEvent(QHideEvent* inEvent)
{
    QWidget::hideEvent(inEvent);
    // The background may have gone with its parent. If it outlives this close, the next
    // showEvent() shows it again.
    if (mModalBackground) {
        mModalBackground->setSafeToClose(true);
        mModalBackground->close();
    }
}

#include "moc_VXBatchSaveDlg.cpp"
