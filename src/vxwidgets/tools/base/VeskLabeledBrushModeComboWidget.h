/*
 * Declares a combo that speaks in brush modes instead of row numbers, and a macro that lets a bar
 * offer the same operations as its own. Modes go in as row data, come out through
 * currentBrushMode() and brushModeChanged(), and may be replaced at run time by clearing and
 * adding again. The macro belongs in the body of the bar's class and takes the name of its combo
 * pointer. Its functions are defined inline and use that pointer unchecked, so this header must be
 * included there, and the combo must exist before the first call.
 */
#pragma once

#include <vxwidgets/controls/choices/VeskLabeledComboWidget.h>
#include <vxwidgets/tools/base/VXBrushMode.h>

/// A captioned combo box of brush modes, at first Erase and Paint, each item holding its mode as data. Choose it over
/// VeskBrushModeSegmentedWidget where the strip is narrow or a tool has three modes.
class VXWIDGETS_EXPORT VeskLabeledBrushModeComboWidget : public VeskLabeledComboWidget
{
    Q_OBJECT

public:
    // Starts out with Erase selected. A host that needs other modes calls clearBrushModes(), then
    // addBrushMode() once for each mode in the order wanted, and then picks one with
    // setBrushModeAndBlockSignals() if it wants no report of the choice.
    explicit VeskLabeledBrushModeComboWidget(QWidget* inParent = nullptr);
    ~VeskLabeledBrushModeComboWidget() override;

    // Appends below the rows already there, so row numbers follow the order of the calls: Erase is
    // row 0 and Paint row 1 after construction, and a third mode gets row 2. Callers that select
    // by index through setCurrentIndexAndBlockSignals() depend on this order.
    void addBrushMode(VXBrushMode inMode, const QString& inText);
    /// Also lets the widget narrow again, to its next items.
    void clearBrushModes();

    /// 0 while there is no current item.
    VXBrushMode currentBrushMode() const;
    // For writing the host's own state back into the combo: the row changes, but
    // brushModeChanged() stays quiet, so the host does not hear its own update as a user's choice.
    void setBrushModeAndBlockSignals(VXBrushMode inMode);
    /// Does nothing for a mode without an item.
    void setBrushModeText(VXBrushMode inMode, const QString& inText);
    using VeskLabeledComboWidget::setCurrentIndexAndBlockSignals;

public Q_SLOTS:
    /// A mode that the combo lacks leaves it without a current item, which reports mode 0.
    void setBrushMode(VXBrushMode brushMode);

Q_SIGNALS:
    // Follows each reported change of the current row, whether the user picked it or
    // setBrushMode() did. Changing a row's text does not raise it.
    void brushModeChanged(VXBrushMode brushMode);

private Q_SLOTS:
    // Wired to the base class's index signal in the constructor once the first modes are in, and
    // unwired in the destructor.
    void onBrushModeIndexChanged(int index);

private:
    // Takes the mode from the row's data and not from its number, so the order of the rows has no
    // bearing on the mode reported.
    VXBrushMode brushModeFromIndex(int inIndex) const;
};

/// The operations through which a bar that shows its brush mode in such a combo passes it on, by their hosts' names.
/// The bar declares its slot setBrushMode() itself.
#define VESK_BRUSH_MODE_COMBO_OPERATIONS(combo)                                                                        \
    void addBrushMode(VXBrushMode inMode, const QString& inText)                                                       \
    {                                                                                                                  \
        combo->addBrushMode(inMode, inText);                                                                           \
    }                                                                                                                  \
    void clearBrushModes()                                                                                             \
    {                                                                                                                  \
        combo->clearBrushModes();                                                                                      \
    }                                                                                                                  \
    void setBrushModeAndBlockSignals(VXBrushMode inMode)                                                               \
    {                                                                                                                  \
        combo->setBrushModeAndBlockSignals(inMode);                                                                    \
    }                                                                                                                  \
    void setBrushModeIndexAndBlockSignals(int inIndex)                                                                 \
    {                                                                                                                  \
        combo->setCurrentIndexAndBlockSignals(inIndex);                                                                \
    }                                                                                                                  \
    void setBrushModeText(VXBrushMode inMode, const QString& inText)                                                   \
    {                                                                                                                  \
        combo->setBrushModeText(inMode, inText);                                                                       \
    }                                                                                                                  \
    void setBrushModeButtonText(VXBrushMode inMode, const QString& inText)                                             \
    {                                                                                                                  \
        combo->setBrushModeText(inMode, inText);                                                                       \
    }                                                                                                                  \
    void setBrushModeButtonVisible(bool inVisible)                                                                     \
    {                                                                                                                  \
        combo->setVisible(inVisible);                                                                                  \
    }                                                                                                                  \
    bool isBrushModeButtonVisible() const                                                                              \
    {                                                                                                                  \
        return combo->isVisible();                                                                                     \
    }                                                                                                                  \
    void setBrushModeComboBoxEnabled(bool inEnabled)                                                                   \
    {                                                                                                                  \
        combo->setEnabled(inEnabled);                                                                                  \
    }
