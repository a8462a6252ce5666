#pragma once

#include <QPointer>

class QAbstractButton;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QWidget;

/// The title bar that a subclass's form gives a frameless window. Its pieces are found by their object names, and
/// whatever needs a piece that the form lacks is skipped.
class FormTitleBar
{
public:
    /// inPrefix is what the names have in common, as in "vesk_dialog_".
    FormTitleBar(const QWidget& inWindow, const QString& inPrefix);

    QAbstractButton* closeButton() const;
    void setTitle(const QString& inTitle);

    bool isVisible() const;
    /// A hidden bar leaves the window's layout, and returns to the top of it.
    void setVisible(bool inVisible);
    /// Puts the button on the side where the platform has it, with the spacer opposite to keep the title centred.
    void setCloseButtonVisible(bool inVisible);

private:
    QPointer<QVBoxLayout> mLayout;
    QPointer<QWidget> mCentralWidget;
    QPointer<QWidget> mBar;
    QPointer<QHBoxLayout> mRow;
    QPointer<QAbstractButton> mCloseButton;
    QPointer<QLabel> mTitleLabel;
    QPointer<QWidget> mSpacer;
};
