/*
 * Extends QMessageBox with the application's icon, a check box, a wider informative text and
 * buttons that can leave the box open. The constructors all end in the first one, and the static
 * functions all end in execAndDelete(), with question() and critical() going through warning().
 * Two parts work around the base class: the informative label is moved into a container again
 * whenever the layout may have been rebuilt, and a button that must not close the box is cut off
 * from the button box, its click being reported from here.
 */
#include <vxwidgets/controls/windows/VeskMessageBox.h>

#include <vxwidgets/controls/buttons/VeskCheckBox.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/theme/VXWidgetsImages.h>
#include <vxwidgets/theme/VeskFont.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>

#include <utility>

namespace {

constexpr int kIconSize = 64;
constexpr int kMinimumInformativeWidth = 350;

QFont atMainSize(QFont inFont)
{
    inFont.setPointSize(VeskFont::mainFontSize());
    return inFont;
}

// inMember is a string made by SLOT() or SIGNAL(). As the signal is named without its argument,
// the member can't take one either. Nothing is connected if the receiver or the member is null.
void connectClick(QAbstractButton* inButton, const QObject* inReceiver, const char* inMember)
{
    if (inReceiver && inMember)
        QObject::connect(inButton, SIGNAL(clicked()), inReceiver, inMember);
}

/// Runs a new box and deletes it, unless its parent has gone meanwhile and taken it along.
int execAndDelete(const QPointer<VeskMessageBox>& inBox)
{
    // exec() runs its own event loop, in which the box can be destroyed. The pointer is null then,
    // and deleting null does nothing. Otherwise the result is taken before the guard deletes the
    // box.
    const auto cleanUp = qScopeGuard([&] { delete inBox.data(); });
    return inBox->exec();
}

} // namespace

VeskMessageBox::VeskMessageBox(const QString& inTitle, const QString& inText, const QString& inInformativeText,
                               StandardButtons inButtons, QWidget* inParent, bool inDontShowAgain)
    : QMessageBox(NoIcon, inTitle, inText, NoButton, inParent)
{
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setIconPixmap(QPixmap::fromImage(VXWidgetsGetAppIconAsImage(kIconSize, -1)));
    // Set before the informative text, whose container derives its font from this one when it is
    // created.
    setFont(VeskFont::fontPlus());
    if (!inInformativeText.isEmpty())
        setInformativeText(inInformativeText);
    if (inDontShowAgain)
        insertDontShowMeAgainCheckbox();
    setStandardButtons(inButtons);
}

VeskMessageBox::VeskMessageBox(const QString& inTitle, const QString& inText, StandardButtons inButtons,
                               QWidget* inParent, bool inDontShowAgain)
    : VeskMessageBox(inTitle, inText, QString(), inButtons, inParent, inDontShowAgain)
{
}

VeskMessageBox::VeskMessageBox(const QString& inTitle, const QString& inText, QWidget* inParent, bool inDontShowAgain)
    : VeskMessageBox(inTitle, inText, QString(), NoButton, inParent, inDontShowAgain)
{
}

VeskMessageBox::VeskMessageBox(QWidget* inParent, StandardButtons inButtons)
    : VeskMessageBox(QString(), QString(), QString(), inButtons, inParent)
{
}

VeskMessageBox::~VeskMessageBox()
{
    // The check box is a child, deleted only by the base destructors. Its connections are cut here
    // so that it can't call into a part of the box that is already gone.
    if (mDontShowAgainCheckBox)
        mDontShowAgainCheckBox->disconnect(this);
}

void VeskMessageBox::setInformativeText(const QString& inText)
{
    // The base class goes first, because it creates or updates the label that is then wrapped.
    QMessageBox::setInformativeText(inText);
    wrapInformativeLabel();
}

void VeskMessageBox::insertCheckboxBelowText(VeskCheckBox* inCheckBox)
{
    inCheckBox->setFont(atMainSize(inCheckBox->font()));
    setCheckBox(inCheckBox);
    // Setting a check box lays the box out anew, which can undo the wrapping.
    wrapInformativeLabel();
}

bool VeskMessageBox::isDontShowMeThisAgainChecked() const
{
    // Also false when the box was made without this check box.
    return mDontShowAgainCheckBox && mDontShowAgainCheckBox->isChecked();
}

QPushButton* VeskMessageBox::addButton(StandardButton inButton, const QObject* inReceiver, const char* inMember,
                                       bool inClose)
{
    // The base class creates this button and connects its own handling at once, so the receiver
    // runs after that, unlike in the overload that takes a finished button.
    QPushButton* button = QMessageBox::addButton(inButton);
    if (button) {
        connectClick(button, inReceiver, inMember);
        setClosesOnClick(button, inClose);
    }
    return button;
}

void VeskMessageBox::addButton(QAbstractButton* inButton, ButtonRole inRole, const QObject* inReceiver,
                               const char* inMember, bool inClose)
{
    if (!inButton)
        return;
    // Connected first, so that the receiver runs while the box is still open.
    connectClick(inButton, inReceiver, inMember);
    QMessageBox::addButton(inButton, inRole);
    // Must follow the base call, since it removes a connection that the call makes.
    setClosesOnClick(inButton, inClose);
}

QPushButton* VeskMessageBox::addButton(const QString& inText, ButtonRole inRole, const QObject* inReceiver,
                                       const char* inMember, bool inClose)
{
    // Created here and not by the base class, so that the receiver can be connected before the
    // button is added.
    auto* button = new QPushButton(inText, this);
    addButton(button, inRole, inReceiver, inMember, inClose);
    return button;
}

QMessageBox::StandardButton VeskMessageBox::warning(QWidget* inParent, const QString& inTitle, const QString& inText,
                                                    StandardButtons inButtons, StandardButton inDefaultButton)
{
    auto* box = new VeskMessageBox(inTitle, inText, inButtons, inParent);
    box->setDefaultButton(inDefaultButton);
    return StandardButton(execAndDelete(box));
}

int VeskMessageBox::warning(QWidget* inParent, const QString& inTitle, const QString& inText,
                            StandardButton inFirstButton, StandardButton inSecondButton)
{
    auto* box = new VeskMessageBox(inTitle, inText, inParent);
    // NoButton means that a place is left empty: Ok with NoButton gives a single button, which is
    // also the default. The default is set after the loop because it is looked up among the
    // buttons already added.
    for (const StandardButton button : {inFirstButton, inSecondButton}) {
        if (button != NoButton)
            box->addButton(button);
    }
    if (inFirstButton != NoButton)
        box->setDefaultButton(inFirstButton);
    return execAndDelete(box);
}

QMessageBox::StandardButton VeskMessageBox::question(QWidget* inParent, const QString& inTitle, const QString& inText,
                                                     StandardButtons inButtons, StandardButton inDefaultButton)
{
    return warning(inParent, inTitle, inText, inButtons, inDefaultButton);
}

int VeskMessageBox::question(QWidget* inParent, const QString& inTitle, const QString& inText,
                             StandardButton inFirstButton, StandardButton inSecondButton)
{
    return warning(inParent, inTitle, inText, inFirstButton, inSecondButton);
}

int VeskMessageBox::critical(QWidget* inParent, const QString& inTitle, const QString& inText,
                             StandardButton inFirstButton, StandardButton inSecondButton)
{
    // The beep is all that distinguishes this from warning(). It comes first because exec()
    // doesn't return until the box is closed.
    QApplication::beep();
    return warning(inParent, inTitle, inText, inFirstButton, inSecondButton);
}

void VeskMessageBox::showEvent(QShowEvent* inEvent)
{
    // Setters called since construction may have taken the label back. It is wrapped before the
    // base class works out the size, which the move below relies on.
    wrapInformativeLabel();
    QMessageBox::showEvent(inEvent);
    // A box embedded in another widget stays where its host puts it.
    if (!isWindow())
        return;

    const QWidget* parent = parentWidget();
    const QPoint centre = parent && parent->isVisible()
                              ? parent->mapToGlobal(parent->rect().center())
                              : QGuiApplication::primaryScreen()->availableGeometry().center();
    // With the centre at (960, 540) and a box of 400 by 200, whose own centre is (199, 99), the
    // top left corner goes to (761, 441).
    move(centre - rect().center());
}

void VeskMessageBox::hideEvent(QHideEvent* inEvent)
{
    Q_EMIT aboutToHide(result());
    if (QWidget* parent = parentWidget())
        parent->activateWindow();
    QMessageBox::hideEvent(inEvent);
}

void VeskMessageBox::insertDontShowMeAgainCheckbox()
{
    mDontShowAgainCheckBox = new VeskCheckBox(tr("Don't show me this message again"), this);
    mDontShowAgainCheckBox->setPresentationMode(VeskCheckBox::SwitchMode);
    insertCheckboxBelowText(mDontShowAgainCheckBox);
    connect(mDontShowAgainCheckBox, &QCheckBox::stateChanged, this, &VeskMessageBox::dontShowMeAgainStateChanged);
}

/// Many of QMessageBox's setters rebuild its layout and take the label back, so this may have to be done again.
void VeskMessageBox::wrapInformativeLabel()
{
    if (informativeText().isEmpty()) {
        // The next text that isn't empty gets a new container.
        delete std::exchange(mInformativeContainer, nullptr);
        return;
    }
    // QMessageBox offers no access to this label, so it is found by its internal object name. If
    // it isn't found, the layout stays as it is.
    auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
    // A label already in the container needs nothing, so repeated calls are cheap.
    if (!label || label->parentWidget() == mInformativeContainer)
        return;

    if (!mInformativeContainer) {
        mInformativeContainer = new QWidget(this);
        mInformativeContainer->setMinimumWidth(kMinimumInformativeWidth);
        mInformativeContainer->setFont(atMainSize(font()));
        Forms::Row{Forms::margins(0)}.attachTo(mInformativeContainer);
    }
    // replaceWidget() hands back the layout item that held the label, and the caller has to delete
    // it. The label itself survives and becomes a child of the container in the next step.
    delete layout()->replaceWidget(label, mInformativeContainer);
    mInformativeContainer->layout()->addWidget(label);
    // A child added to a parent that is already visible stays hidden until it is shown explicitly.
    mInformativeContainer->show();
}

/// QMessageBox closes on a click without asking done(), so a button that must leave it open is hidden from it.
void VeskMessageBox::setClosesOnClick(QAbstractButton* inButton, bool inClose)
{
    // Drops a connection from an earlier call, so that one click isn't reported twice.
    disconnect(inButton, &QAbstractButton::clicked, this, &VeskMessageBox::reportClick);
    if (inClose)
        return;
    // The null slot stands for every slot of the button box. The base class then doesn't hear of
    // the click, so the box stays open and its result is unchanged.
    if (const auto* buttonBox = findChild<QDialogButtonBox*>())
        disconnect(inButton, &QAbstractButton::clicked, buttonBox, nullptr);
    connect(inButton, &QAbstractButton::clicked, this, &VeskMessageBox::reportClick);
}

void VeskMessageBox::reportClick()
{
    // The base class would emit this from the handling that was cut off. sender() is the clicked
    // button only while this runs as a slot, so it can't be called directly.
    Q_EMIT buttonClicked(qobject_cast<QAbstractButton*>(sender()));
}

#include "moc_VeskMessageBox.cpp"
