#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QWidget>

class VeskButton;
class VeskDisclosureButton;
class VeskLabel;

/// The heading of a panel's advanced options: a disclosure triangle, a caption and an optional reset button. It only
/// reports; showing and hiding the options is left to its owner. It starts expanded.
class VXWIDGETS_EXPORT VeskAdvancedWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(bool resetButtonVisible READ isResetButtonVisible WRITE setResetButtonVisible)
    Q_PROPERTY(bool resetButtonAutoHideEnabled READ isResetButtonAutoHideEnabled WRITE setResetButtonAutoHideEnabled)

public:
    explicit VeskAdvancedWidget(QWidget* inParent = nullptr);

    bool isExpanded() const;
    void setExpanded(bool inExpanded);

    QString text() const;
    void setText(const QString& inText);

    /// False, too, while the heading itself is not shown.
    bool isResetButtonVisible() const;
    void setResetButtonVisible(bool inVisible);

    /// While on, the reset button shows exactly when the heading is expanded. Turning it off hides the button.
    bool isResetButtonAutoHideEnabled() const { return mResetButtonAutoHideEnabled; }
    void setResetButtonAutoHideEnabled(bool inEnabled);

Q_SIGNALS:
    void resetButtonClicked();
    void expandedChanged(bool expanded);

private Q_SLOTS:
    void onExpanded(bool inExpanded);

private:
    void buildForm();

    VeskDisclosureButton* mDisclosureButton = nullptr;
    VeskLabel* mCaption = nullptr;
    VeskButton* mResetButton = nullptr;
    bool mResetButtonAutoHideEnabled = false;
};
