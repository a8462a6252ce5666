/*
 * Declares a captioned menu button whose state lives in its two children. The getters read text,
 * menu and caption straight from them, so there is no copy to keep in step, and both pointers must
 * be set before a getter is called. The setters for menu, text and caption also update the
 * geometry.
 */
#pragma once

#include <vxwidgets/controls/frames/VeskFrame.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/controls/popups/VeskPopupMenuButton.h>

/// A caption and a menu button in one rounded field. It looks like VeskLabeledComboWidget; choose it when the choices
/// are actions or have sub-menus.
class VXWIDGETS_EXPORT VeskLabeledPopupMenuButton : public VeskFrame
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QString labelText READ labelText WRITE setLabelText)
    Q_PROPERTY(QString labelObjectName READ labelObjectName WRITE setLabelObjectName)

public:
    explicit VeskLabeledPopupMenuButton(QWidget* inParent = nullptr);
    ~VeskLabeledPopupMenuButton() override;

    VeskPopupMenuButton* button() const { return mButton; }
    VeskLabel* label() const { return mLabel; }

    QMenu* menu() const { return mButton->menu(); }
    void setMenu(QMenu* inMenu);

    QString text() const { return mButton->text(); }
    void setText(const QString& inText);

    QString labelText() const { return mLabel->text(); }
    void setLabelText(const QString& inText);
    QString labelObjectName() const { return mLabel->objectName(); }
    // Only the object name changes here, so unlike setLabelText() this does not call
    // updateGeometry().
    void setLabelObjectName(const QString& inName) { mLabel->setObjectName(inName); }

Q_SIGNALS:
    void clicked(bool checked = false);
    void pressed();
    void released();
    void toggled(bool checked);
    void triggered(QAction* action);

private:
    VeskLabel* mLabel = nullptr;
    VeskPopupMenuButton* mButton = nullptr;
};
