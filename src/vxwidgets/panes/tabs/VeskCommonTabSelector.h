#pragma once

#include <vxcore/catalogue/VXQtPath.h>
#include <vxwidgets/VXWidgetsExport.h>

#include <QMap>
#include <QWidget>

class VeskBackButton;
class VeskComboBox;

/// A slim location bar: a back button, and a list of the current folder and those above it to jump to. One bar serves
/// all the tabs of a browsing module, which go by their button ids. Choose it where breadcrumbs would not fit.
class VXWIDGETS_EXPORT VeskCommonTabSelector : public QWidget
{
    Q_OBJECT

public:
    explicit VeskCommonTabSelector(QWidget* inParent = nullptr);

    void setBackVisible(bool inVisible);

    /// Gives a tab a path that it keeps, whatever selectedTabSlot() reports for it.
    void setHidePath(int inButtonID, const VXQtPath& inPath);

    /// In plug-in mode the list is hidden and no longer follows the path. The second argument has no effect.
    void setPluginMode(bool inPluginMode, bool inUnused = false);

    /// Has no effect: this selector has no tabs of its own to select.
    void selectExtras() {}

public Q_SLOTS:
    /// Reports that the host has switched to a tab, which shows the given folder.
    void selectedTabSlot(int inButtonID, const VXQtPath& inTabName);
    void changeCurrentPath(int inButtonID, const VXQtPath& inPath);
    void setBackEnabled(bool inEnabled);

Q_SIGNALS:
    void jumpSignal(const VXQtPath& inPath);
    void tempBackSignal();

protected:
    /// Lists the path and its ancestors, the deepest first. With inForce, the selection goes back to the first.
    void setJumpMenu(const VXQtPath& inPath, bool inForce);

protected Q_SLOTS:
    void jumpToDirSlot(int inIndex);
    void backClickedSlot();

private:
    void buildForm();

    VeskBackButton* mTempBackButton = nullptr;
    VeskComboBox* mJumpCB = nullptr;
    /// One for each row of the list.
    QList<VXQtPath> mJumpPaths;
    QMap<int, VXQtPath> mHiddenTabPaths;
    int mRememberedIndex = 0;
    bool mPluginMode = false;
};
