#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QDialog>
#include <QPointer>

class QStackedWidget;
class VeskButton;
class VeskFrame;
class VeskLabel;

/// The small tool window of the getting-started tour: one page a tip, a page counter, and Previous and Next, which
/// reads Close on the last page. VeskGettingStartedCtrlr makes one for each run; there is little reason to make one
/// yourself. It hides with a minimized main window and deletes itself when closed.
class VXWIDGETS_EXPORT VeskGettingStartedTipsDlg : public QDialog
{
    Q_OBJECT

public:
    VeskGettingStartedTipsDlg(const QString& inTitle, QWidget* inParent);
    ~VeskGettingStartedTipsDlg() override;

    /// A page with the title over the text, and inWidget, if any, below them. The page takes inWidget over.
    void addTip(const QString& inTitle, const QString& inText, QWidget* inWidget);

    int count() const;
    int currentIndex() const;
    /// Only turns the page: the counter, the buttons and currentIndexChanged() stay as they are.
    void setCurrentIndex(int inIndex);

    /// Whether the first show puts the window in the middle of its parent's screen.
    void setCenterOnScreen(bool inCenter) { mCenterOnScreen = inCenter; }

Q_SIGNALS:
    /// The user has turned the page. The last Next closes the window first.
    void currentIndexChanged(int inIndex);

protected:
    void addWidget(QWidget* inPage);

    bool eventFilter(QObject* inWatched, QEvent* inEvent) override;
    void showEvent(QShowEvent* inEvent) override;

private:
    void buildForm();
    void onNextClicked();
    void onPreviousClicked();
    void showPage(int inIndex);
    void updateCounterLabel();

    QWidget* mAppLogoColumn = nullptr;
    VeskFrame* mTipsFrame = nullptr;
    QStackedWidget* mStackedWidget = nullptr;
    VeskLabel* mCounterLabel = nullptr;
    VeskButton* mPreviousButton = nullptr;
    VeskButton* mNextButton = nullptr;
    QPointer<QWidget> mWatchedWindow;
    bool mCenterOnScreen = false;
};
