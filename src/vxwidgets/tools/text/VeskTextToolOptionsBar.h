#pragma once

#include <vxwidgets/controls/base/VeskToolOptionsBar.h>
#include <vxwidgets/tools/text/ETextToolPropertyChangeState.h>
#include <vxwidgets/tools/text/IVXTextToolControllerToToolBar.h>

#include <QPointer>

#include <memory>

class IVXTextToolBarToTextToolController;
class VeskDropperToolButton;
class VeskToolButton;

/// The option bar of the text tool: family, size and colour of the text, bold, italics and underline, the three
/// alignments, and a gear pop-up with the spacing, opacity and background rows. Unlike the other bars it reports to
/// the host's text tool controller through IVXTextToolBarToTextToolController rather than through signals, and the
/// controller drives it through IVXTextToolControllerToToolBar.
///
/// The bar's controls sit in a child named "mContents", which starts hidden: the host shows it, through
/// findChild(), when the tool has a text box to work on.
class VXWIDGETS_EXPORT VeskTextToolOptionsBar : public VeskToolOptionsBar, public IVXTextToolControllerToToolBar
{
    Q_OBJECT
    Q_INTERFACES(IVXTextToolControllerToToolBar)

public:
    explicit VeskTextToolOptionsBar(QWidget* inParent = nullptr);
    ~VeskTextToolOptionsBar() override;

    /// The bar keeps a reference to the controller.
    void setTextToolController(IVXTextToolBarToTextToolController* inController);

    void onCurrentTextPropertiesChanged(VXTextToolUiProperties inProperties) override;
    void onCurrentTextAlignmentChanged(EVeskTextToolAlignText inAlignment) override;
    QWidget* toolbarAsWidget() override { return this; }
    void setEditingTextWidget(QWidget* inWidget) override;
    void textToolStatusChanged() override;
    void setBackgroundColorEyeDropperChecked(bool inChecked) override;
    /// The bar has no dropper for the text colour.
    void setTextColorEyeDropperChecked(bool) override {}

    VeskDropperToolButton* backgroundColorDropper() const;
    void populateTextSizeWidget();
    /// The entry of the size nearest inPoints, which is added when the list lacks it.
    int findTextSizeInWidget(float inPoints);
    void initToolButton(VeskToolButton* inButton, const QString& inImagePath);
    void populateTextWeightWidget() {}

public Q_SLOTS:
    void setTextFamilyBlockSignals(QString inFamilies);
    void setTextBoldBlockSignals(bool inBold);
    void setTextItalicsBlockSignals(bool inItalic);
    void setTextUnderlineBlockSignals(bool inUnderline);
    void setTextSizeBlockSignals(float inPoints);
    void setTextColorBlockSignals(QColor inWorkingColor);
    void setTextOpacityBlockSignals(int inPercent);
    void setTextAlignBlockSignals(EVeskTextToolAlignText inAlignment);
    void setIsBackgroundFillEnabledBlockSignals(bool inChecked);
    void setBackgroundColorBlockSignals(QColor inWorkingColor);
    void setBackgroundOpacityBlockSignals(int inPercent);
    void setLineSpacingBlockSignals(double inSpacing);
    void setCharacterSpacingBlockSignals(int inSpacing);

protected Q_SLOTS:
    void onFontFamilyComboBoxChanged(int inIndex);
    void onFontPointComboChanged(int inIndex);
    void onTextBoldClicked();
    void onTextItalicsClicked();
    void onTextUnderlinedClicked();
    void onTextLeftAlignClicked();
    void onTextCenterAlignClicked();
    void onTextRightAlignClicked();
    void onColorPickerChanged(const QColor& inWorkingColor);
    void onBackgroundColorPickerChanged(const QColor& inWorkingColor);
    void onTextOpacitySliderChanged(int inValue, ETextToolPropertyChangeState inState);
    void onBackgroundOpacitySliderChanged(int inValue, ETextToolPropertyChangeState inState);
    void onLineSpacingSliderChanged(double inValue, ETextToolPropertyChangeState inState);
    void onCharacterSpacingSliderChanged(int inValue, ETextToolPropertyChangeState inState);
    void onIsBackgroundFillChecked(int inState);
    void onDeleteTextAreaClicked() {}
    void onAddTextAreaClicked() {}

private:
    struct Form;

    void buildForm();
    void returnFocus();
    bool isTextToolActive(bool inWithoutController) const;

    IVXTextToolBarToTextToolController* mController = nullptr;
    QPointer<QWidget> mEditingTextWidget;
    std::unique_ptr<Form> mUi;
};
