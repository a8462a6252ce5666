#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QWidget>

class VeskArrowPanePrivate;

/// The body of a pop-up: a card with a soft shadow, and an arrow that points at the button it belongs to. It takes
/// the size of its contents and is translucent around the card.
class VXWIDGETS_EXPORT VeskArrowPane : public QWidget
{
    Q_OBJECT

public:
    enum EArrowLocation : int {
        ArrowLocationTop,   ///< For a pop-up below its button.
        ArrowLocationBottom ///< For a pop-up above its button; the default.
    };
    Q_ENUM(EArrowLocation)

    /// The argument is ignored: the pane has no parent until it is put in a layout or given one.
    explicit VeskArrowPane(QWidget* inParent = nullptr);

    QWidget* contentsWidget() const;
    /// Takes the widget over, and deletes the one shown before.
    void setContentsWidget(QWidget* inWidget);

    EArrowLocation arrowLocation() const;
    void setArrowLocation(EArrowLocation inLocation);

    /// The room left for the shadow on every side, which whoever places the pop-up should allow for.
    int shadowSize() const;

    /// The pixels that the card and its arrow cover wholly: all that a window which cannot be translucent should show.
    QRegion opaqueRegion() const;

private:
    VeskArrowPanePrivate* mPrivate = nullptr;
};
