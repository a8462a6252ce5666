#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QMessageBox>
#include <QPointer>

class VeskCheckBox;

/// The library's message box: modal to the whole application, with the application's icon in place of Qt's. It can
/// offer not to be shown again, and can have buttons that leave it open. For a plain warning or question, call one of
/// the static functions.
///
/// As in QMessageBox, a text that looks like markup is shown as such: pass one that quotes a name from outside
/// through VXWidgetsPlainToolTip().
///
/// For a button that is not a standard one exec() returns a meaningless number; ask clickedButton().
class VXWIDGETS_EXPORT VeskMessageBox : public QMessageBox
{
    Q_OBJECT

public:
    /// With inDontShowAgain, the box has a switch below its text. It is for the caller to remember the answer.
    VeskMessageBox(const QString& inTitle, const QString& inText, const QString& inInformativeText,
                   StandardButtons inButtons, QWidget* inParent = nullptr, bool inDontShowAgain = false);
    VeskMessageBox(const QString& inTitle, const QString& inText, StandardButtons inButtons,
                   QWidget* inParent = nullptr, bool inDontShowAgain = false);
    VeskMessageBox(const QString& inTitle, const QString& inText, QWidget* inParent = nullptr,
                   bool inDontShowAgain = false);
    explicit VeskMessageBox(QWidget* inParent = nullptr, StandardButtons inButtons = NoButton);
    ~VeskMessageBox() override;

    /// Unlike QMessageBox's, shows the text in a smaller font than the main one and never in a narrow column.
    void setInformativeText(const QString& inText);

    /// Takes the place of the do-not-show-again switch, if there is one.
    void insertCheckboxBelowText(VeskCheckBox* inCheckBox);
    bool isDontShowMeThisAgainChecked() const;

    /// These also connect the button's clicked() to inMember, a SLOT() or SIGNAL() of inReceiver, unless either is
    /// null. Without inClose a click emits buttonClicked() and leaves the box open, for the caller to close.
    virtual QPushButton* addButton(StandardButton inButton, const QObject* inReceiver, const char* inMember,
                                   bool inClose);
    virtual void addButton(QAbstractButton* inButton, ButtonRole inRole, const QObject* inReceiver,
                           const char* inMember, bool inClose);
    virtual QPushButton* addButton(const QString& inText, ButtonRole inRole, const QObject* inReceiver,
                                   const char* inMember, bool inClose);
    using QMessageBox::addButton;

    static StandardButton warning(QWidget* inParent, const QString& inTitle, const QString& inText,
                                  StandardButtons inButtons = Ok, StandardButton inDefaultButton = NoButton);
    /// The first button is the default one. Either may be NoButton.
    static int warning(QWidget* inParent, const QString& inTitle, const QString& inText, StandardButton inFirstButton,
                       StandardButton inSecondButton);

    /// A question looks and behaves just like a warning.
    static StandardButton question(QWidget* inParent, const QString& inTitle, const QString& inText,
                                   StandardButtons inButtons = StandardButtons(Yes | No),
                                   StandardButton inDefaultButton = NoButton);
    static int question(QWidget* inParent, const QString& inTitle, const QString& inText, StandardButton inFirstButton,
                        StandardButton inSecondButton);

    /// A warning that beeps.
    static int critical(QWidget* inParent, const QString& inTitle, const QString& inText,
                        StandardButton inFirstButton = Ok, StandardButton inSecondButton = NoButton);

Q_SIGNALS:
    /// Carries a Qt::CheckState.
    void dontShowMeAgainStateChanged(int stateChanged);
    /// A box closed from its title bar has no result yet; only exec() tells which button that stands for.
    void aboutToHide(int result);

protected:
    void showEvent(QShowEvent* inEvent) override;
    void hideEvent(QHideEvent* inEvent) override;

private:
    void insertDontShowMeAgainCheckbox();
    void wrapInformativeLabel();
    void setClosesOnClick(QAbstractButton* inButton, bool inClose);
    void reportClick();

    QPointer<VeskCheckBox> mDontShowAgainCheckBox;
    QWidget* mInformativeContainer = nullptr;
};
