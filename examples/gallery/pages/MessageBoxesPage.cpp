/*
 * Shows three message boxes twice each: embedded in the page, and behind a button that opens the
 * same box as a modal window. Each box comes from a plain function, so createPage can call it for
 * the embedded one and hand the function itself to opener for later.
 */
#include "Page.h"

#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/controls/windows/VeskMessageBox.h>

#include <QPushButton>

namespace {

using namespace Gallery;

VeskMessageBox* createNotice()
{
    return new VeskMessageBox("Export", "All 24 photos have been exported.", QMessageBox::Ok);
}

VeskMessageBox* createQuestion()
{
    auto* box = new VeskMessageBox("Delete preset", "Delete the preset “Warm evening”?",
                                   "Photos that use it keep their look.", QMessageBox::Cancel, nullptr, true);
    box->setDefaultButton(box->addButton("Delete", QMessageBox::AcceptRole));
    return box;
}

VeskMessageBox* createRetry()
{
    auto* box =
        new VeskMessageBox("Import", "The card cannot be read.", "Retry leaves this box open.", QMessageBox::Close);
    box->setDefaultButton(box->addButton(QMessageBox::Retry, nullptr, nullptr, false));
    return box;
}

QWidget* opener(VeskMessageBox* (*inCreate)())
{
    auto* button = new VeskButton("Open as a window");
    // Each click builds a new box and waits in exec(). The unique_ptr deletes the box once it has
    // closed, so no choice carries over to the next opening.
    QObject::connect(button, &VeskButton::clicked, button,
                     [inCreate] { std::unique_ptr<QDialog>(inCreate())->exec(); });
    return button;
}

QWidget* createPage()
{
    auto* sheet = new Sheet;
    // The function pointers share one type, so a further box needs only a function of that
    // signature and an entry here.
    for (const auto& [heading, create] : {std::pair{"A notice", &createNotice},
                                          {"A question that can be turned off", &createQuestion},
                                          {"A button that keeps it open", &createRetry}}) {
        sheet->addSection(heading);
        sheet->addRow({}, {embedded(create()), opener(create)});
    }
    return sheet;
}

const Page kPage(Area::Controls, "Message boxes", createPage);

} // namespace
