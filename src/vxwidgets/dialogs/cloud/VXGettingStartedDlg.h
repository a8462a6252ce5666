#pragma once

#include <vxwidgets/VXWidgetsExport.h>
#include <vxwidgets/controls/labels/VeskLabel.h>

#include <QDialog>
#include <QPointer>
#include <QUrl>

class QStackedWidget;
class VeskButton;
class VeskModalBackground;

/// Welcomes the user to the family's cloud photo service: how to publish folders and albums, links to the mobile app,
/// and a button to the service's web page. It dims the main window while shown and deletes itself when closed. Make
/// one with createGettingStartedTessenDlg() and show it.
class VXWIDGETS_EXPORT VXGettingStartedDlg : public QDialog
{
    Q_OBJECT

public:
    enum Type { GettingStartedTessenType = 0 };
    Q_ENUM(Type)

    explicit VXGettingStartedDlg(QWidget* inParent = nullptr);
    ~VXGettingStartedDlg() override;

    static VXGettingStartedDlg* createGettingStartedTessenDlg(QWidget* inParent);

protected:
    void showEvent(QShowEvent* inEvent) override;
    void hideEvent(QHideEvent* inEvent) override;

private:
    void buildForm();
    void setHeader(const QString& inText);
    void setInfo1(VeskLabel::LabelImage inImage, const QString& inHeader, const QString& inDescription);
    void setInfo2(VeskLabel::LabelImage inImage, const QString& inHeader, const QString& inDescription);
    void setFooterPage(QWidget* inPage);
    void setLearnHowUrl(const QUrl& inUrl) { mLearnHowUrl = inUrl; }
    QUrl learnHowUrl() const { return mLearnHowUrl; }
    void setType(Type inType);
    Type type() const { return mType; }
    void openQRCodeDialog(VeskLabel::LabelImage inImage);

    struct InfoRow
    {
        VeskLabel* icon = nullptr;
        VeskLabel* header = nullptr;
        VeskLabel* description = nullptr;
    };

    VeskLabel* mHeaderLabel = nullptr;
    InfoRow mInfo1;
    InfoRow mInfo2;
    QStackedWidget* mFooterStackedWidget = nullptr;
    QWidget* mFooterGettingStartedTessenPage = nullptr;
    QWidget* mFooterBlankPage = nullptr;
    VeskButton* mAppleLink = nullptr;
    VeskButton* mAndroidLink = nullptr;
    VeskButton* mLearnHowButton = nullptr;
    VeskButton* mCloseButton = nullptr;

    QPointer<VeskModalBackground> mModalBackground;
    Type mType = GettingStartedTessenType;
    QUrl mLearnHowUrl;
};
