#pragma once

#include <vxwidgets/controls/frames/VeskFramePane.h>

class VeskSubPaneBody;
class VeskSubPaneHeader;

/// A collapsible section within the contents of a pane or a pop-up: a title row over indented controls. Without a
/// title it has no header and stays open. Make it a direct child of a VeskSubPanes, with an object name of its own,
/// to have its expanded state remembered.
class VXWIDGETS_EXPORT VeskSubPane : public VeskFramePane
{
    Q_OBJECT
    Q_PROPERTY(QString headerTitle READ headerTitle WRITE setHeaderTitle NOTIFY headerTitleChanged)
    Q_PROPERTY(
        bool headerOnOffEnabled READ headerOnOffEnabled WRITE setHeaderOnOffEnabled NOTIFY headerOnOffEnabledChanged)
    Q_PROPERTY(
        bool headerOnOffChecked READ headerOnOffChecked WRITE setHeaderOnOffChecked NOTIFY headerOnOffCheckedChanged)
    Q_PROPERTY(int bodyIndentationLevel READ bodyIndentationLevel WRITE setBodyIndentationLevel NOTIFY
                   bodyIndentationLevelChanged)
    Q_PROPERTY(bool collapsible READ collapsible WRITE setCollapsible NOTIFY collapsibleChanged)

public:
    explicit VeskSubPane(QWidget* inParent = nullptr, Qt::WindowFlags inFlags = {});

    VeskSubPaneBody* body() const { return mBody; }
    QWidget* controls() const;
    /// Takes ownership of inWidget and deletes the previous controls.
    Q_INVOKABLE void setControls(QWidget* inWidget);

    int bodyIndentationLevel() const;
    void setBodyIndentationLevel(int inLevel);

    QString headerTitle() const;
    void setHeaderTitle(const QString& inTitle) const;

    /// Whether the sub-pane has a title.
    bool headerVisible() const { return !headerTitle().isEmpty(); }
    /// Lasts until the title changes, or the sub-pane becomes or ceases to be the first or last of its group.
    void setHeaderVisible(bool inVisible);

    /// Whether the header has an on/off box, which enables and disables the body.
    bool headerOnOffEnabled() const;
    void setHeaderOnOffEnabled(bool inEnabled);
    bool headerOnOffChecked() const;
    void setHeaderOnOffChecked(bool inChecked);
    void setHeaderOnOffExpandsPane(bool inExpands);

    /// These follow the functions of VeskSubPaneHeader.
    QWidget* leftHeaderWidget() const;
    void setLeftHeaderWidget(QWidget* inWidget);
    QWidget* rightHeaderWidget() const;
    /// The whole header takes on the widget's tool tip.
    void setRightHeaderWidget(QWidget* inWidget);
    void insertRightControlWidget(QWidget* inWidget);

    /// Whether a click on the header opens and closes the sub-pane. Turning it off opens the sub-pane.
    bool collapsible() const { return mCollapsible; }
    void setCollapsible(bool inCollapsible);
    /// Keeps the body in view whatever the expanded state says.
    void setAlwaysExpanded(bool inAlwaysExpanded);

Q_SIGNALS:
    void headerTitleChanged(QString inTitle);
    void headerOnOffEnabledChanged(bool inState);
    void headerOnOffCheckedChanged(bool inState);
    void bodyIndentationLevelChanged(int inLevel);
    void collapsibleChanged(bool inState);

protected:
    void showEvent(QShowEvent* inEvent) override;

private:
    void buildForm();
    void updateHeaderVisibility();
    void updateBodyVisibility();
    void onHeaderOnOffCheckedChanged(bool inState);
    void onHeadClicked();

    VeskSubPaneHeader* mHeader = nullptr;
    VeskSubPaneBody* mBody = nullptr;
    bool mHeaderVisibilityDecided = false;
    bool mAlwaysExpanded = false;
    bool mCollapsible = true;
};
