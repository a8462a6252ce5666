/*
 * Works out how wide a combo box's list must be, from its rows, margins, frame and scroll bar.
 * Only the rows' width is kept: signals of the model drop it, and a comparison of the first row,
 * the font and that row's size catches what no signal tells. The model has to be followed before
 * any row is looked up, because the lookup goes through the followed model.
 */
#include <vxwidgets/theme/painters/VeskComboListWidth_p.h>

#include <QAbstractItemView>
#include <QFontComboBox>
#include <QScrollBar>

namespace {

constexpr int kFontIconGap = 4;

QFont previewFont(QFont inFont, const QString& inFamily)
{
    inFont.setFamilies({inFamily});
    // The size is asked of the resolved font, so a font set in pixels is enlarged too. The
    // division rounds down: 9 points become 13.
    if (const int points = QFontInfo(inFont).pointSize(); points > 0)
        inFont.setPointSize(points * 3 / 2);
    return inFont;
}

} // namespace

VeskComboListWidth::VeskComboListWidth(QComboBox& ioCombo)
    : QObject(&ioCombo)
    , mCombo(ioCombo)
{
}

int VeskComboListWidth::width()
{
    const QAbstractItemView* view = mCombo.view();
    // Polishing can change the view's font, so it comes before the font is read and compared.
    view->ensurePolished();
    follow(mCombo.model());

    // The first row's index also changes with the root index or the model column, so a switch of
    // either measures anew.
    const Conditions conditions{rowIndex(0), view->font(), view->sizeHintForIndex(rowIndex(0))};
    if (!mRowsWidth || conditions != mConditions) {
        mConditions = conditions;
        mRowsWidth = measureRows();
    }

    const QMargins margins = view->contentsMargins() + view->parentWidget()->contentsMargins();
    // The scroll bar is judged afresh on each call, since the row limit and the policy can change
    // without touching the kept width.
    const int scrollBar = showsScrollBar() ? view->verticalScrollBar()->sizeHint().width() : 0;
    return margins.left() + margins.right() + 2 * view->frameWidth() + *mRowsWidth + scrollBar;
}

void VeskComboListWidth::follow(QAbstractItemModel* inModel)
{
    // The pointer turns null when its model is destroyed, so a new model is taken up even if it
    // lands at the same address.
    if (inModel == mModel)
        return;
    // Without this, a model that the box no longer shows would go on discarding the width.
    if (mModel)
        mModel->disconnect(this);
    mModel = inModel;

    const auto forget = [this] { mRowsWidth.reset(); };
    forget();
    connect(inModel, &QAbstractItemModel::dataChanged, this, forget);
    connect(inModel, &QAbstractItemModel::rowsInserted, this, forget);
    connect(inModel, &QAbstractItemModel::rowsRemoved, this, forget);
    connect(inModel, &QAbstractItemModel::rowsMoved, this, forget);
    connect(inModel, &QAbstractItemModel::layoutChanged, this, forget);
    connect(inModel, &QAbstractItemModel::modelReset, this, forget);
}

QModelIndex VeskComboListWidth::rowIndex(int inRow) const
{
    const QModelIndex root = mCombo.view()->rootIndex();
    const int column = mCombo.modelColumn();
    // An empty list or a row out of range gives an invalid index, not a call to index() with
    // arguments that do not fit.
    return mModel->hasIndex(inRow, column, root) ? mModel->index(inRow, column, root) : QModelIndex();
}

int VeskComboListWidth::measureRows() const
{
    // Starting from zero keeps the negative width of an invalid size hint out of the result, and
    // an empty list measures 0.
    int widest = 0;
    for (int row = 0; row < mCombo.count(); ++row)
        widest = std::max(widest, mCombo.view()->sizeHintForIndex(rowIndex(row)).width());
    return widest > 0 && qobject_cast<QFontComboBox*>(&mCombo) ? widest + fontPreviewAllowance() : widest;
}

/// A font combo box draws each family's name in that family, half as large again, behind an icon.
int VeskComboListWidth::fontPreviewAllowance() const
{
    const QAbstractItemView* view = mCombo.view();
    const QFontMetrics plainMetrics(view->font());
    int widestPlain = 0;
    int widestPreview = 0;
    for (int row = 0; row < mCombo.count(); ++row) {
        const QString family = rowIndex(row).data().toString();
        if (family.isEmpty())
            continue;
        const QFontMetrics previewMetrics(previewFont(view->font(), family));
        widestPlain = std::max(widestPlain, plainMetrics.horizontalAdvance(family));
        widestPreview = std::max(widestPreview, previewMetrics.horizontalAdvance(family));
    }
    const int icon = view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view);
    // Only the growth over the plain text is added. With a widest plain name of 120, a widest
    // preview of 190 and an icon of 16, that is 16 + 4 + 70 = 90. The two widest names may belong
    // to different families.
    return icon + kFontIconGap + std::max(0, widestPreview - widestPlain);
}

bool VeskComboListWidth::showsScrollBar() const
{
    const Qt::ScrollBarPolicy policy = mCombo.view()->verticalScrollBarPolicy();
    // With a limit of 10 rows, a tenth row needs no scroll bar and an eleventh does.
    return policy == Qt::ScrollBarAlwaysOn
           || (policy == Qt::ScrollBarAsNeeded && mCombo.count() > mCombo.maxVisibleItems());
}
