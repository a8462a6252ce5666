#pragma once

#include <vxwidgets/controls/frames/VeskFramePane.h>

#include <memory>

class VeskCheckBox;
class VeskLabel;
class VeskLineEdit;
class VeskToolButton;

namespace PaneSupport {
struct HeaderForm;
}

/// The title row of a VeskPane: an on/off switch, a name that can be edited in place, room for controls on both sides
/// and an overflow button. All but the name start hidden. On its own it also serves as the title of a pop-up.
class VXWIDGETS_EXPORT VeskPaneHeader : public VeskFramePane
{
    Q_OBJECT
    Q_PROPERTY(bool headerNameEditable READ headerNameEditable WRITE setHeaderNameEditable)
    Q_PROPERTY(QString headerName READ headerName WRITE setHeaderName NOTIFY headerNameChanged)
    Q_PROPERTY(bool isExpanded READ isExpanded WRITE setExpanded NOTIFY expandedChanged)
    Q_PROPERTY(bool onOffVisible READ isOnOffVisible WRITE setOnOffVisible)
    Q_PROPERTY(bool overflowMenuVisible READ overflowMenuVisible WRITE setOverflowMenuVisible)
    Q_PROPERTY(bool onOffChecked READ isOnOffChecked WRITE setOnOffChecked)
    Q_PROPERTY(bool controlsVisible READ controlsVisible WRITE setControlsVisible NOTIFY controlsVisibleChanged)

public:
    explicit VeskPaneHeader(QWidget* inParent = nullptr);
    ~VeskPaneHeader() override;

    bool isExpanded() const;

    VeskLabel* headerLabel() const;
    QString headerName() const { return mHeaderName; }
    void setHeaderName(const QString& inName);
    /// Puts the name back into the label, as every repaint does.
    void updateHeaderName();

    /// Whether a double click on the name edits it. Single clicks are then reported late, to tell the two apart.
    bool headerNameEditable() const { return mHeaderNameEditable; }
    void setHeaderNameEditable(bool inEditable) { mHeaderNameEditable = inEditable; }
    void beginHeaderNameEdit();
    /// An empty text keeps the old name.
    void finishHeaderNameEdit();

    VeskCheckBox* onOffCheckbox() const;
    bool isOnOffChecked() const;
    bool isOnOffEnabled() const;
    bool isOnOffVisible() const;
    void setOnOffCheckedAndBlockSignals(bool inChecked);
    void setOnOffRetainSizeWhenHidden(bool inRetain);
    void setOnOffCheckBoxToolTip(QString inToolTip);

    VeskToolButton* overflowMenuButton() const { return mOverflowButton; }
    bool overflowMenuVisible() const;

    /// Whether the controls on the right, the overflow button among them, are on screen.
    bool controlsVisible() const;
    void setControlsVisible(bool inVisible);

    /// Adds a widget just after the switch.
    void setLeftControlWidget(QWidget* inWidget);
    /// Adds a widget just before the overflow button.
    void setRightControlWidget(QWidget* inWidget);
    /// These two are crossed, each returning the container on the other side; hosts rely on that.
    QWidget* leftControlsWidget() const;
    QWidget* rightControlsWidget() const;

public Q_SLOTS:
    void setExpanded(bool expanded);
    void setOnOffEnabled(bool enabled);
    void setOnOffVisible(bool visible);
    void setOnOffChecked(bool checked);
    void setOverflowMenuVisible(bool visible);

Q_SIGNALS:
    void expandedChanged(bool newExpanded);
    /// Only while the switch is on screen.
    void onOffChanged(bool checked);
    void headerClicked();
    void headerNameChanged(QString headerName);
    void controlsVisibleChanged(bool inState);
    void headerContextMenu(QContextMenuEvent* event);

protected:
    void changeEvent(QEvent* inEvent) override;
    void paintEvent(QPaintEvent* inEvent) override;
    void mousePressEvent(QMouseEvent* inEvent) override;
    void mouseReleaseEvent(QMouseEvent* inEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* inEvent) override;
    void contextMenuEvent(QContextMenuEvent* inEvent) override;

private:
    void completeForm();
    void updateHeaderStyle();
    void onOffToggled(bool inChecked);
    void onOffClicked(bool inChecked);
    void reportClick(QPoint inPosition);

    std::unique_ptr<const PaneSupport::HeaderForm> mForm;
    VeskLineEdit* mNameEdit;
    VeskToolButton* mOverflowButton;

    QString mHeaderName;
    QString mNameBeforeEdit;
    bool mHeaderNameEditable = false;
    bool mMousePressed = false;
    bool mDoubleClickHandled = false;
};
