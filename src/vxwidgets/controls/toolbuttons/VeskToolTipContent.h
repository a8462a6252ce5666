#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QObject>

class QMovie;
class QWidget;
class VeskLabel;

/// Fills a widget with what a large tool tip shows: an animation, a title, a description and a help link. VeskToolTip
/// uses it on its body; use it directly to show the same card inside a window.
class VXWIDGETS_EXPORT VeskToolTipContent : public QObject
{
    Q_OBJECT

public:
    /// Lays out inParent, which must have no layout yet.
    explicit VeskToolTipContent(QWidget* inParent);

    /// inImage names a GIF by its plain name, and its "@2x" form is played. inDetailed may hold markup.
    void setToolTip(const QString& inImage, const QString& inTitle, const QString& inDetailed, const QString& inUrl);

protected:
    bool eventFilter(QObject* inWatched, QEvent* inEvent) override;

private:
    void setToolTipImage(const QString& inPath);

    VeskLabel* mMovieLabel = nullptr;
    VeskLabel* mTitleLabel = nullptr;
    VeskLabel* mContentLabel = nullptr;
    QMovie* mMovie = nullptr;
    QString mDetailed;
    QString mUrl;
};
