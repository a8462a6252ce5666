/*
 * Builds the card of a large tool tip in a given widget and keeps it up to date. setToolTip()
 * writes title and description and starts the animation, whose width then limits the description.
 * The description and link are remembered, because the link's colour is baked into the generated
 * markup and the event filter has to rebuild it when the palette changes.
 */
#include <vxwidgets/controls/toolbuttons/VeskToolTipContent.h>

#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QEvent>
#include <QFileInfo>
#include <QMovie>

namespace {

constexpr QSize kInitialSize(160, 140);

// The description goes in as markup, while the link is escaped because it sits inside an
// attribute. The arg() call with several strings replaces all places in one pass, so a "%2" within
// the description is left as it is.
QString descriptionHtml(const QString& inDetailed, const QString& inUrl)
{
    if (inUrl.isEmpty())
        return QStringLiteral("<div>\n\t<div>\n\t%1\n\t</div>\n</div>").arg(inDetailed);

    const QColor linkColor = VeskStyleTheme::instance().windowTextColor(QPalette::Active);
    return QStringLiteral("<div>\n\t<div>\n\t%1\n\t</div>\n\t<br>\n\t<div align=\"right\">\n"
                          "\t\t<a style=\"color: %2\" href=\"%3\" align=right>%4</a>\n\t</div>\n\t<br>\n</div>")
        .arg(inDetailed, linkColor.name(), inUrl.toHtmlEscaped(), VeskToolTipContent::tr("Learn how"));
}

QString highDensityName(QString inPath)
{
    const QString extension = u'.' + QFileInfo(inPath).suffix();
    return inPath.replace(extension, QStringLiteral("@2x") + extension);
}

} // namespace

VeskToolTipContent::VeskToolTipContent(QWidget* inParent)
    : QObject(inParent)
{
    using namespace Forms;
    setDefaultName(inParent, "VeskToolTipContent");
    inParent->resize(kInitialSize);
    inParent->setWindowTitle(tr("Form"));

    // clang-format off
    Column{name("verticalLayout"),
        make(mMovieLabel, "mMovieLabel", tr("Label")),
        make(mTitleLabel, "mTitleLabel", tr("Label")).stretched(100),
        make(mContentLabel, "mContentLabel", tr("Label")),
    }.attachTo(inParent)->setSizeConstraint(QLayout::SetFixedSize);
    // clang-format on

    mTitleLabel->setLabelStyle(VeskLabel::H2Style);
    // Set explicitly, so that the text is read as markup without Qt having to detect it.
    mContentLabel->setTextFormat(Qt::RichText);
    mContentLabel->setWordWrap(true);
    mContentLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                           | Qt::LinksAccessibleByKeyboard);
    mContentLabel->setOpenExternalLinks(true);
    mContentLabel->setFocusPolicy(Qt::NoFocus);
    mContentLabel->installEventFilter(this);
}

void VeskToolTipContent::setToolTip(const QString& inImage, const QString& inTitle, const QString& inDetailed,
                                    const QString& inUrl)
{
    // Kept for eventFilter(), which has no other source for the text when it rebuilds it.
    mDetailed = inDetailed;
    mUrl = inUrl;
    mTitleLabel->setText(inTitle);
    mContentLabel->setText(descriptionHtml(inDetailed, inUrl));
    setToolTipImage(inImage);
}

bool VeskToolTipContent::eventFilter(QObject*, QEvent* inEvent)
{
    // The link's colour is written into the text, where a change of theme would not reach it.
    if (inEvent->type() == QEvent::PaletteChange && !mUrl.isEmpty())
        mContentLabel->setText(descriptionHtml(mDetailed, mUrl));
    // The event is only observed; the label must still receive it to take on the new palette.
    return false;
}

void VeskToolTipContent::setToolTipImage(const QString& inPath)
{
    const QString fileName = highDensityName(inPath);
    // Asking for the image that is already loaded leaves its movie running rather than starting it
    // over. The comparison uses the "@2x" name, as that is what the movie was opened with.
    if (mMovie && mMovie->fileName() == fileName)
        return;
    // Movies are children of this object, so without the delete each replaced one would live on as
    // long as the card does. On the first call the pointer is null and this does nothing.
    delete mMovie;
    mMovie = new QMovie(fileName, {}, this);
    mMovieLabel->setMovie(mMovie);
    // Starting loads the first frame, which the label needs before its sizeHint() can give the
    // picture's width below. If the file can't be played, the description keeps the width it had.
    mMovie->start();

    // Left to itself, a long description grows wider than the picture above it.
    if (mMovie->isValid())
        mContentLabel->setFixedWidth(mMovieLabel->sizeHint().width());
}

#include "moc_VeskToolTipContent.cpp"
