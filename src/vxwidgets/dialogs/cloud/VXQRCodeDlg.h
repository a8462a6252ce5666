#pragma once

#include <vxwidgets/VXWidgetsExport.h>
#include <vxwidgets/controls/labels/VeskLabel.h>

#include <QDialog>

class VeskButton;

/// A small frameless pop-up that invites the user to install the companion mobile app: a sentence, a QR code to scan
/// with the phone, and a link that opens the download page instead. Make one with a factory and show it; it closes
/// when the user clicks outside it or follows the link, and deletes itself.
class VXWIDGETS_EXPORT VXQRCodeDlg : public QDialog
{
    Q_OBJECT

public:
    explicit VXQRCodeDlg(QWidget* inParent = nullptr);
    VXQRCodeDlg(const QString& inDescription, VeskLabel::LabelImage inImage, const QString& inLinkText,
                const QString& inLink, QWidget* inParent = nullptr);
    ~VXQRCodeDlg() override;

    static VXQRCodeDlg* createQRCodeIOSDialog(QWidget* inParent);
    static VXQRCodeDlg* createQRCodeAndriodDialog(QWidget* inParent);

    /// Where the first show puts the pop-up: exactly Qt::AlignRight beside the parent's top-right corner, exactly
    /// Qt::AlignCenter over the parent's centre. Anything else leaves it where the window system puts it.
    Qt::Alignment parentAlignment() const { return mParentAlignment; }
    void setParentAlignment(Qt::Alignment inAlignment) { mParentAlignment = inAlignment; }

protected:
    void showEvent(QShowEvent* inEvent) override;

private:
    static VXQRCodeDlg* createQRCodeDialog(VeskLabel::LabelImage inImage, QWidget* inParent);

    void buildForm();
    void setDescription(const QString& inText);
    void setLabelImage(VeskLabel::LabelImage inImage);
    void setLink(const QString& inText, const QString& inLink);
    void openLink();

    VeskLabel* mDescriptionLabel = nullptr;
    VeskLabel* mQRCodeLabel = nullptr;
    VeskButton* mLinkButton = nullptr;
    QString mLink;
    bool mFirstShow = true;
    Qt::Alignment mParentAlignment = Qt::AlignRight;
};
