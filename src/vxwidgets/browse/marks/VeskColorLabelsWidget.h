#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QColor>
#include <QMap>
#include <QWidget>

#include <memory>

class VeskColorButton;

/// A row of six checkable swatches, one for each colour label a photo can carry: Red, Yellow, Green, Blue, Purple and
/// None. It keeps no choice of its own: its owner sets and reads the buttons and listens to them. Choose it wherever
/// the user picks one or more colour labels, as a filter does.
class VXWIDGETS_EXPORT VeskColorLabelsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VeskColorLabelsWidget(QWidget* inParent = nullptr);
    ~VeskColorLabelsWidget() override;

    VeskColorButton* colorRedButton() const;
    VeskColorButton* colorYellowButton() const;
    VeskColorButton* colorGreenButton() const;
    VeskColorButton* colorBlueButton() const;
    VeskColorButton* colorPurpleButton() const;
    VeskColorButton* colorNoneButton() const;

    /// The colours of the labels by name, the same in every theme; cells paint a photo's label with checkedColors().
    static QMap<QString, QColor> checkedColors();
    static QMap<QString, QColor> uncheckedColors();
    static QMap<QString, QColor> disabledColors();

private:
    struct Form;
    std::unique_ptr<Form> mForm;
};
