#pragma once

#include <vxcore/imaging/VXImageFormatType.h>
#include <vxwidgets/VXWidgetsExport.h>

#include <QDialog>
#include <QPointer>

class QHBoxLayout;
class QVBoxLayout;
class VeskButton;
class VeskCheckBox;
class VeskComboBox;
class VeskHSliderEditWidget;
class VeskLabel;
class VeskModalBackground;

/// Collects the settings of a batch save: the folder of photos, whether its subfolders count, where the results go,
/// the file type and, for JPEG, the quality. The host fills it from its stored settings, runs it with exec() and reads
/// the getters back after OK; the library saves nothing. While it is shown, the main window behind it is dimmed.
///
/// A path that was never set or chosen reads "<source path>" or "<target path>".
class VXWIDGETS_EXPORT VXBatchSaveDlg : public QDialog
{
    Q_OBJECT

public:
    explicit VXBatchSaveDlg(QWidget* inParent = nullptr);
    ~VXBatchSaveDlg() override;

    QString whichPhotosPath() const;
    void setWhichPhotosPath(const QString& inPath);
    bool includeSubfolders() const;
    void setIncludeSubfolders(bool inInclude);
    QString saveLocationPath() const;
    void setSaveLocationPath(const QString& inPath);
    /// A type the list lacks selects Photoshop.
    VXImageFormatType fileType() const;
    void setFileType(VXImageFormatType inType);
    int jpegQuality() const;
    void setJpegQuality(int inQuality);

protected:
    void showEvent(QShowEvent* inEvent) override;
    void hideEvent(QHideEvent* inEvent) override;

private:
    void buildForm();
    void fillFileTypes();
    static QString sourcePlaceholder();
    static QString targetPlaceholder();
    /// Starts where the label's folder is, or where a chooser starts by itself while the label holds its placeholder.
    void chooseFolder(VeskLabel* ioPathLabel, const QString& inPlaceholder, const QString& inCaption);
    void showQualityForJpeg(VXImageFormatType inType);
    void sizeButtonsAndPaths();

    QPointer<VeskModalBackground> mModalBackground;
    bool mFirstShow = true;

    VeskLabel* mOneLabel = nullptr;
    VeskLabel* mTwoLabel = nullptr;
    VeskLabel* mThreeLabel = nullptr;
    VeskButton* mWhichPhotosButton = nullptr;
    VeskLabel* mWhichPhotosPathLabel = nullptr;
    VeskCheckBox* mIncludeSubfoldersCheckBox = nullptr;
    VeskButton* mSaveLocationButton = nullptr;
    VeskLabel* mSaveLocationPathLabel = nullptr;
    QVBoxLayout* mFileTypeWidgetLayout = nullptr;
    VeskComboBox* mFileTypeComboBox = nullptr;
    VeskHSliderEditWidget* mJpegQualitySlider = nullptr;
    QHBoxLayout* mButtonsWidgetLayout = nullptr;
    VeskButton* mCancelButton = nullptr;
    VeskButton* mOkButton = nullptr;
};
