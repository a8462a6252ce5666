#pragma once

#include <vxcore/base/VXErrorStatus.h>
#include <vxwidgets/VXWidgetsExport.h>

#include <QPixmap>
#include <QWidget>

#include <memory>

class QLabel;
class VeskLabel;

/// What the filter browser's style preview tells about one filter: a before/after picture, a photo credit, a
/// description and the keywords.
///
/// The pane lays its labels out on the widget given as parent, which must not be null and must have no layout of its
/// own; the pane itself is an empty child of it that keeps the form and the picture.
class VXWIDGETS_EXPORT VeskFilterInfoPane : public QWidget
{
    Q_OBJECT

public:
    explicit VeskFilterInfoPane(QWidget* inParent);
    ~VeskFilterInfoPane() override;

    /// Sets the font of every text. Always succeeds.
    VXErrorStatus initialize(const QFont& inFont);
    /// The picture is the resource ":/ModalFilters/" + inImageName + ".png".
    void setContent(const QString& inImageName, const QString& inDescription, const QString& inPhotoCredit,
                    const QStringList& inKeywords);
    void clearContent();
    /// Fits the heights of the description and keyword labels to these texts, and leaves their texts as they were.
    void setDescKeywordHeight(const QString& inDescription, const QStringList& inKeywords);

    /// "Keywords: " and the keywords, sorted with capitals first, joined by commas.
    static QString formatKeywords(const QStringList& inKeywords);

private:
    int getNewLabelHeight(const QLabel* inLabel) const;

    struct Form;
    std::unique_ptr<Form> ui;
    QPixmap mPixmap;
};
