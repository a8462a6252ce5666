#pragma once

#include <vxwidgets/controls/frames/VeskFramePane.h>

#include <memory>

namespace PaneSupport {
struct HeaderForm;
}

/// The title row of a VeskSubPane, with an optional on/off box and room for controls on both sides of the title.
class VXWIDGETS_EXPORT VeskSubPaneHeader : public VeskFramePane
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(bool onOffEnabled READ onOffEnabled WRITE setOnOffEnabled NOTIFY onOffEnabledChanged)
    Q_PROPERTY(bool onOffChecked READ onOffChecked WRITE setOnOffChecked NOTIFY onOffCheckedChanged)

public:
    explicit VeskSubPaneHeader(QWidget* inParent = nullptr, Qt::WindowFlags inFlags = {});
    ~VeskSubPaneHeader() override;

    QString title() const;
    void setTitle(const QString& inTitle);

    /// Whether the header has an on/off box. Its room is kept either way, so that the titles of a group line up.
    bool onOffEnabled() const;
    void setOnOffEnabled(bool inEnabled);
    bool onOffChecked() const;
    void setOnOffChecked(bool inChecked);
    /// Whether checking the box also expands the sub-pane, as it does by default.
    void setOnOffExpandsPane(bool inExpands) { mOnOffExpandsPane = inExpands; }

    /// Adds a widget just before the title.
    void setLeftControlWidget(QWidget* inWidget);
    /// Adds a widget on the right, before those that are there.
    void setRightControlWidget(QWidget* inWidget);
    /// Adds a widget on the right, after those that are there.
    void insertRightControlWidget(QWidget* inWidget);

    QWidget* leftControlsWidget() const;
    /// Despite its name, the same container as leftControlsWidget(); hosts rely on that.
    QWidget* rightControlsWidget() const { return leftControlsWidget(); }

Q_SIGNALS:
    void titleChanged(QString inTitle);
    void onOffEnabledChanged(bool inState);
    void onOffCheckedChanged(bool inState);
    void headerClicked();

protected Q_SLOTS:
    void onOnOffCheckedChanged(bool inState);
    void updateHeaderStyle();

protected:
    void changeEvent(QEvent* inEvent) override;
    void mouseReleaseEvent(QMouseEvent* inEvent) override;

private:
    std::unique_ptr<const PaneSupport::HeaderForm> mForm;
    bool mOnOffExpandsPane = true;
};
