#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QDialog>
#include <QPointer>
#include <QUrl>

class VeskButton;
class VeskLabel;
class VeskModalBackground;

/// Advertises the family's cloud photo service: a large picture with a title and a few words over it, and a button to
/// the service's web page. It dims the main window while shown and deletes itself when closed. Make one with
/// createLearnMoreTessenDlg() and show it.
class VXWIDGETS_EXPORT VXLearnMoreDlg : public QDialog
{
    Q_OBJECT

public:
    enum Type { LearnMoreTessenType = 0 };
    Q_ENUM(Type)

    explicit VXLearnMoreDlg(QWidget* inParent = nullptr);
    ~VXLearnMoreDlg() override;

    static VXLearnMoreDlg* createLearnMoreTessenDlg(QWidget* inParent);

protected:
    void showEvent(QShowEvent* inEvent) override;
    void hideEvent(QHideEvent* inEvent) override;

private:
    void buildForm();
    void setLearnMoreTitle(const QString& inTitle);
    void setLearnMoreText(const QString& inText);
    void setLearnMoreType(Type inType);
    void setLearnMoreUrl(const QUrl& inUrl) { mLearnMoreUrl = inUrl; }
    QUrl learnMoreUrl() const { return mLearnMoreUrl; }

    QWidget* mBackgroundWidget = nullptr;
    VeskLabel* mHeaderLabel = nullptr;
    VeskLabel* mDescriptionLabel = nullptr;
    VeskButton* mLearnMoreButton = nullptr;
    VeskButton* mCloseButton = nullptr;

    QPointer<VeskModalBackground> mModalBackground;
    QUrl mLearnMoreUrl;
};
