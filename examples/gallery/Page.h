#pragma once

#include <QWidget>

#include <functional>
#include <vector>

class QDialog;
class QFormLayout;
class QGridLayout;
class QLayout;

namespace Gallery {

/// The areas of the library, in the order in which the gallery lists their pages. It opens on the Front page.
enum class Area {
    Front,
    Theme,
    Controls,
    Panes,
    Services,
    Browser,
    Editors,
    Browse,
    Presets,
    Tools,
    Dialogs,
    DevTools
};

/// One page of the gallery. Each file in pages/ defines one:
///
///     const Gallery::Page kPage(Gallery::Area::Controls, "Buttons", createPage);
///
/// A page that fills itself in the background keeps the property "busy" true until it is fit for a screenshot.
struct Page
{
    using Factory = QWidget* (*)();

    Page(Area inArea, const char* inTitle, Factory inCreate);

    /// Every page, by area and title.
    static std::vector<const Page*> all();

    Area area;
    const char* title;
    Factory create;
};

/// The usual shape of a page: headed sections of captioned rows. It scrolls, and its screenshot shows all of it.
class Sheet : public QWidget
{
public:
    Sheet();

    void addSection(const QString& inHeading);
    /// Adds widgets side by side, each at its natural size.
    void addRow(const QString& inCaption, const QList<QWidget*>& inWidgets);
    /// Adds large widgets side by side, each below its caption.
    void addColumns(const QList<std::pair<QString, QWidget*>>& inWidgets);
    /// Adds small widgets in rows of inColumns, each centred above its caption.
    void addGrid(const QList<std::pair<QString, QWidget*>>& inWidgets, int inColumns);
    /// Adds a widget that takes the whole width.
    void addWide(QWidget* inWidget);

    /// The headings of the sections whose columns do not start where the fields of the sheet's captioned rows start.
    QStringList misalignedSections() const;

private:
    /// Columns stand in the column of the fields once the sheet has captioned rows, in whichever section, so that
    /// every section starts at one x; while it has none they stand across the page.
    struct Section
    {
        QString heading;
        QList<QGridLayout*> columns;
        QList<QLayout*> rows;
    };

    void alignColumnsWithFields();
    bool hasCaptionedRows() const;

    QFormLayout* mForm;
    QList<Section> mSections{{}};
};

/// The headings of the sections, on every sheet that the page holds, whose columns stand apart from the fields.
QStringList misalignedSections(const QWidget* inPage);

/// Draws a line round a widget that has no edge of its own, such as a view, or a dialog without its window.
QWidget* outlined(QWidget* inWidget);

/// Shows a dialog as its window would look, inside the page and outlined. Closing it with a button only shows it again.
QWidget* embedded(QDialog* ioDialog);

/// A button that opens something over the window it stands in.
QWidget* opener(const QString& inText, const std::function<void(QWidget*)>& inOpen);

/// Adjusts a new widget in passing: `with(new QCheckBox, [](auto* inBox) { inBox->setChecked(true); })`.
template <typename Widget, typename Adjust>
Widget* with(Widget* inWidget, Adjust inAdjust)
{
    inAdjust(inWidget);
    return inWidget;
}

template <typename Widget>
Widget* disabled(Widget* inWidget)
{
    inWidget->setEnabled(false);
    return inWidget;
}

template <typename Button>
Button* checked(Button* inButton)
{
    inButton->setCheckable(true);
    inButton->setChecked(true);
    return inButton;
}

template <typename Widget>
Widget* sized(Widget* inWidget, int inWidth, int inHeight = 0)
{
    inWidget->setFixedWidth(inWidth);
    if (inHeight > 0)
        inWidget->setFixedHeight(inHeight);
    return inWidget;
}

} // namespace Gallery
