#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QFont>
#include <QList>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <memory>

class QListWidgetItem;
class VeskFilterInfoPane;

/// The floating window beside a filter browser's category list that shows the hovered filter style: its before and
/// after picture, description, keywords and photo credit. It never takes the focus and follows the hovered row.
///
/// The host makes one, connects the browser's showStylePreview() to a slot that fills in the style's texts and calls
/// showAndPosition(), and its closeStylePreview() to closeAndReset().
class VXWIDGETS_EXPORT VeskFilterStylePreview : public QWidget
{
    Q_OBJECT

public:
    /// What the browser knows of the hovered row, and what the host adds before the window is shown.
    struct Options
    {
        /// The preview sits to the right of it.
        QWidget* anchorWidget = nullptr;
        QListWidgetItem* item = nullptr;
        /// The pointer in the category list's viewport.
        QPoint pos;
        /// The hovered category's name.
        QString name;
        QString thumbnailName;
        QString description;
        QString photoCredit;
        QList<QString> keywords;
        int rowCount = 0;
        int rowHeight = 0;
        int listHeight = 0;
        /// Where the hovered row lies on the screen, in global coordinates; empty when the browser has no item there.
        QRect itemRect;
    };

    /// The window keeps inTopOffset pixels below the top of the main window.
    VeskFilterStylePreview(QWidget* inParent, int inTopOffset);
    ~VeskFilterStylePreview() override;

    void showAndPosition(const Options& inOptions);
    void closeAndReset();

    QString currentName() const { return mCurrentName; }

protected:
    void showEvent(QShowEvent* inEvent) override;

private:
    struct Form;

    std::unique_ptr<Form> ui;
    VeskFilterInfoPane* mInfoPane = nullptr;
    QString mCurrentName;
    QFont mFont;
    int mTopOffset;
};
