/*
 * Builds two gallery pages: one with kinds of labels, headings, elided texts and line edits, the
 * other with the pictures a label can show. The helpers each make a widget, set it up and return
 * it without a parent, ready for a row of the sheet. The picture page walks the enum through Qt's
 * meta-object and sorts the labels by width into two grids.
 */
#include "Page.h"

#include <vxwidgets/controls/fields/VeskFilePathValidator.h>
#include <vxwidgets/controls/fields/VeskNewFolderNameEdit.h>
#include <vxwidgets/controls/labels/VeskClickableLabel.h>
#include <vxwidgets/controls/labels/VeskGroupLabel.h>
#include <vxwidgets/controls/labels/VeskLabelHUD.h>

#include <QMetaEnum>

namespace {

using namespace Gallery;

template <typename Widget>
Widget* showing(const QString& inText)
{
    return with(new Widget, [&](auto* inWidget) { inWidget->setText(inText); });
}

QList<QWidget*> headings()
{
    QList<QWidget*> labels;
    // Relies on H1Style to H6Style being consecutive values. Level 2, for example, gives "Heading
    // 3" in the style H1Style + 2.
    for (int level = 0; level <= VeskLabel::H6Style - VeskLabel::H1Style; ++level) {
        auto* label = new VeskLabel(QString("Heading %1").arg(level + 1));
        label->setLabelStyle(VeskLabel::LabelStyle(VeskLabel::H1Style + level));
        labels << label;
    }
    return labels;
}

QWidget* elided(Qt::TextElideMode inMode)
{
    // The width has to stay below that of the text, or nothing is elided and the three modes look
    // alike.
    return with(sized(new VeskLabel("Harbour at first light, edited copy.jpg"), 160),
                [=](auto* inLabel) { inLabel->setElideMode(inMode); });
}

QList<QWidget*> lineEdits(VeskLineEdit::BorderStyle inStyle)
{
    const auto edit = [=](const QString& inText) {
        return with(sized(showing<VeskLineEdit>(inText), 150, 24),
                    [=](VeskLineEdit* inEdit) { inEdit->setBorderStyle(inStyle); });
    };
    // A placeholder shows only while the edit is empty, so the second edit is made without text.
    return {edit("Iceland 2024"), with(edit({}), [](auto* inEdit) { inEdit->setPlaceholderText("Album name"); }),
            disabled(edit("Disabled"))};
}

QWidget* newFolderEdit()
{
    auto* edit = sized(showing<VeskNewFolderNameEdit>("Portraits"), 150, 24);
    // setValidator does not take ownership, so the edit is made the validator's parent to have it
    // deleted along with it.
    edit->setValidator(new VeskFilePathValidator(edit));
    // The text was set before the connection below exists, so the badge needs its first value by
    // hand. Later the comparison is exact: "portraits" hides it.
    edit->setShowDuplicateBadge(true);
    QObject::connect(edit, &QLineEdit::textChanged, edit,
                     [edit](const QString& inName) { edit->setShowDuplicateBadge(inName == "Portraits"); });
    return edit;
}

VeskLabel* picture(VeskLabel::LabelImage inImage)
{
    return with(new VeskLabel, [=](auto* inLabel) { inLabel->setLabelImage(inImage); });
}

QWidget* createTextPage()
{
    auto* sheet = new Sheet;
    sheet->addSection("Labels");
    sheet->addRow("Kinds",
                  {showing<VeskGroupLabel>("Group"), new VeskLabel("Standard"), disabled(new VeskLabel("Disabled")),
                   showing<VeskLabelHUD>("Overlay"), showing<VeskClickableLabel>("Clickable"),
                   with(new VeskLabel("With a tip"), [](auto* inLabel) { inLabel->setToolTip("No waiting"); })});
    sheet->addRow("Headings", headings());
    sheet->addRow("Elided", {elided(Qt::ElideLeft), elided(Qt::ElideMiddle), elided(Qt::ElideRight)});

    sheet->addSection("Line edits");
    sheet->addRow("No border", lineEdits(VeskLineEdit::BorderNone));
    sheet->addRow("Highlight", lineEdits(VeskLineEdit::BorderHighlight));
    sheet->addRow("Standard", lineEdits(VeskLineEdit::BorderStandard));
    sheet->addRow("Name already taken", {newFolderEdit()});
    return sheet;
}

QWidget* createPicturesPage()
{
    constexpr int kLargestSmallPicture = 100;

    QList<std::pair<QString, QWidget*>> small;
    QList<std::pair<QString, QWidget*>> large;
    const QMetaEnum images = QMetaEnum::fromType<VeskLabel::LabelImage>();
    // The counter serves both as enum value and as key index, which holds only while the values
    // run from 0 without gaps in the order of declaration. Values before BrowseImage are left out.
    for (int image = VeskLabel::BrowseImage; image < images.keyCount(); ++image) {
        // The width is read before any layout has run, so it is the one the label has right after
        // its image was set. A width of 100 still counts as small, 101 as large.
        VeskLabel* label = picture(VeskLabel::LabelImage(image));
        (label->width() <= kLargestSmallPicture ? small : large).append({images.key(image), label});
    }

    auto* sheet = new Sheet;
    sheet->addSection("Pictures that a label can show");
    sheet->addGrid(small, 6);
    // Both calls need at least two large pictures. With exactly two, the grid below gets an empty
    // list.
    sheet->addGrid(large.first(2), 2);
    sheet->addGrid(large.sliced(2), 1);
    return sheet;
}

const Page kTextPage(Area::Controls, "Labels and line edits", createTextPage);
const Page kPicturesPage(Area::Controls, "Label pictures", createPicturesPage);

} // namespace
