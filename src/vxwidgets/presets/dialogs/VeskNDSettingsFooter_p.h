#pragma once

#include <vxwidgets/theme/Forms_p.h>

class QDialog;
class QFrame;
class QHBoxLayout;
class VeskButton;
class VeskNDSettingsSelectPane;

/// The row under the settings of the preset dialogs that take a settings model: All, None, Expand and Collapse for
/// the settings, then Cancel and the confirming button, which is the default one. Texts are translated in the
/// dialog's own context.
struct VeskNDSettingsFooter
{
    struct Shape
    {
        const char* context;
        const char* confirm;
        /// -1 keeps the style's spacing.
        int spacing;
        QSize spacer;
        /// The spacer's share of the row's room, 0 for none.
        int spacerStretch;
    };

    /// The widget that holds the row, for the dialog's form.
    Forms::Item build(const Shape& inShape);
    /// Confirm and Cancel go to the dialog's accept() and reject(), the four others to the pane. Once the form is in
    /// the dialog: this also makes Confirm the dialog's default button.
    void connectTo(QDialog* inDialog, VeskNDSettingsSelectPane* inPane) const;
    /// All, None, Expand and Collapse, which belong to the settings.
    QList<QWidget*> settingsButtons() const;

    QWidget* widget = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    VeskButton* mButtonAll = nullptr;
    VeskButton* mButtonNone = nullptr;
    VeskButton* mButtonExpand = nullptr;
    VeskButton* mButtonCollapse = nullptr;
    VeskButton* mButtonCancel = nullptr;
    VeskButton* mButtonOK = nullptr;
};

/// A plain horizontal line between the parts of those dialogs.
Forms::Item settingsLine(QFrame*& outLine, const char* inObjectName);
