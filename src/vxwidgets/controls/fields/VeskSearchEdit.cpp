/*
 * Keeps one button at the start of the field for good and another at its end only while there is
 * text. Both are wrapped in widget actions, the form in which QLineEdit places a widget beside its
 * text. The textChanged signal drives onTextChanged(), so a click on the clear button removes that
 * button by the same path as deleting the last character.
 */
#include <vxwidgets/controls/fields/VeskSearchEdit.h>

#include <vxwidgets/controls/toolbuttons/VeskToolButton.h>
#include <vxwidgets/theme/VXWidgetsImages.h>

#include <QEvent>
#include <QWidgetAction>

VeskSearchEdit::VeskSearchEdit(QWidget* inParent)
    : VeskLineEdit(inParent)
    , mSearchButton(createActionButton(QStringLiteral(":/VXWidgets/Buttons/SearchEdit.png"),
                                       VeskIconPalette::IconTintingForeground))
    , mClearButton(
          createActionButton(QStringLiteral(":/VXWidgets/Buttons/TextClearEdit.png"), VeskIconPalette::IconTintingNone))
    , mClearAction(createAction(mClearButton))
{
    setPlaceholderText(tr("Search"));
    setMouseTracking(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setBorderStyle(BorderHighlight);
    setIgnoreLocaleSeparator(false);
    addAction(createAction(mSearchButton), LeadingPosition);

    connect(this, &QLineEdit::textChanged, this, &VeskSearchEdit::onTextChanged);
    connect(mClearButton, &QAbstractButton::clicked, this, &VeskSearchEdit::onClearClicked);
}

bool VeskSearchEdit::eventFilter(QObject* inWatched, QEvent* inEvent)
{
    if (inEvent->type() == QEvent::Enter || inEvent->type() == QEvent::Leave) {
        // The cursor is set on the field, so leaving a button has to bring the text cursor back.
        if (inWatched == mSearchButton || inWatched == mClearButton)
            setCursor(inEvent->type() == QEvent::Enter ? Qt::PointingHandCursor : Qt::IBeamCursor);
    }
    return VeskLineEdit::eventFilter(inWatched, inEvent);
}

void VeskSearchEdit::onTextChanged(const QString& inText)
{
    if (inText.isEmpty()) {
        removeAction(mClearAction);
        mClearAction->setVisible(false);
    } else if (!actions().contains(mClearAction)) {
        // The test above lets only the first character add the action: typing "ab" adds it at "a"
        // and does nothing at "ab".
        mClearAction->setVisible(true);
        addAction(mClearAction, TrailingPosition);
    }
}

void VeskSearchEdit::onClearClicked()
{
    // The order matters: directly connected slots run while the text can still be read, and
    // clear() then empties it, which leads to onTextChanged().
    clearFocus();
    Q_EMIT clearSearchSignal();
    clear();
}

VeskToolButton* VeskSearchEdit::createActionButton(const QString& inPath, VeskIconPalette::IconTintings inTinting)
{
    const QPixmap picture = QPixmap::fromImage(VXWidgetsLoadImage(inPath));
    QIcon icon;
    // The same picture serves all six pairs of mode and state, so Qt does not make a greyed one of
    // its own for a disabled button.
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Active, QIcon::Disabled}) {
        icon.addPixmap(picture, mode, QIcon::On);
        icon.addPixmap(picture, mode, QIcon::Off);
    }

    auto* button = new VeskToolButton(this);
    button->setIcon(icon);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    button->setButtonStyle(VeskToolButton::IconOnOffStyle);
    button->setIconTinting(inTinting);
    button->installEventFilter(this);
    return button;
}

QWidgetAction* VeskSearchEdit::createAction(VeskToolButton* inButton)
{
    auto* action = new QWidgetAction(this);
    // The action takes ownership of the button.
    action->setDefaultWidget(inButton);
    return action;
}

#include "moc_VeskSearchEdit.cpp"
