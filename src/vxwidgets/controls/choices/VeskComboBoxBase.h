#pragma once

#include <vxwidgets/VXWidgetsExport.h>
#include <vxwidgets/theme/VeskComboBoxKinds.h>

#include <QComboBox>
#include <QStyle>

#include <functional>

/// What the library's combo boxes share: a themed face that is as wide as the current text, a placeholder, and a
/// wheel that scrolls the panel rather than changing the choice. Forms use VeskComboBox.
///
/// A receiver of highlighted() may preview the row: if the list closes without a row having been pressed, the signal
/// comes once more with the row that was current when it opened.
class VXWIDGETS_EXPORT VeskComboBoxBase : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(VeskComboBoxKinds::BackgroundStyle backgroundStyle READ backgroundStyle WRITE setBackgroundStyle NOTIFY
                   backgroundStyleChanged)
    Q_PROPERTY(QString placeholderText READ placeholderText WRITE setPlaceholderText)
    Q_PROPERTY(QIcon placeholderIcon READ placeholderIcon WRITE setPlaceholderIcon)

public:
    using BackgroundStyle = VeskComboBoxKinds::BackgroundStyle;
    using enum VeskComboBoxKinds::BackgroundStyle;

    explicit VeskComboBoxBase(QWidget* inParent = nullptr);
    ~VeskComboBoxBase() override;

    BackgroundStyle backgroundStyle() const { return mBackgroundStyle; }
    void setBackgroundStyle(BackgroundStyle inStyle);

    /// Shown while no row is current. Unlike QComboBox's, it does not keep the first row added from becoming current.
    QString placeholderText() const { return mPlaceholderText; }
    void setPlaceholderText(const QString& inText) { mPlaceholderText = inText; }

    QIcon placeholderIcon() const { return mPlaceholderIcon; }
    void setPlaceholderIcon(const QIcon& inIcon) { mPlaceholderIcon = inIcon; }

    /// Runs just before aboutToShowPopup(), which is the moment to bring the rows up to date.
    void setAboutToShowPopupFunc(const std::function<void(VeskComboBoxBase*)>& inFunc)
    {
        mAboutToShowPopupFunc = inFunc;
    }

    void setCurrentIndexAndBlockSignals(int inIndex);

    /// Also gives the editor the combo box's font.
    void setEditable(bool inEditable);

    /// These need a QStandardItemModel, which is the default. Otherwise the answer is false and nothing changes.
    bool itemEnabled(int inRow) const;
    void setItemEnabled(int inRow, bool inEnabled);

    /// Whether the row was added by insertSeparator().
    bool isSeparator(const QModelIndex& inIndex) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void showPopup() override;
    void hidePopup() override;

public Q_SLOTS:
    void setCurrentIndexTC(int inIndex) { setCurrentIndex(inIndex); }

Q_SIGNALS:
    void backgroundStyleChanged(VeskComboBoxKinds::BackgroundStyle inBackgroundStyle);
    void aboutToShowPopup();
    void showingPopup();
    void hidingPopup();

protected:
    QRect editFieldRect() const { return subControlRect(QStyle::SC_ComboBoxEditField); }
    QRect arrowRect() const { return subControlRect(QStyle::SC_ComboBoxArrow); }
    QRect popupRect() const { return subControlRect(QStyle::SC_ComboBoxListBoxPopup); }

    void initStyleOption(QStyleOptionComboBox* outOption) const override;
    bool event(QEvent* inEvent) override;
    bool eventFilter(QObject* inWatched, QEvent* inEvent) override;
    void changeEvent(QEvent* inEvent) override;
    void paintEvent(QPaintEvent* inEvent) override;
    void wheelEvent(QWheelEvent* inEvent) override;

private Q_SLOTS:
    void onPressed(const QModelIndex& inIndex);
    void onHighlighted(int inIndex);

private:
    QRect subControlRect(QStyle::SubControl inSubControl) const;
    QSize sizeFromContents(const QSize& inContents) const;
    void endPreview();

    int mHighlightedIndex = -1;
    int mPressedIndex = -1;
    int mPopupOpenIndex = -1;
    QString mPlaceholderText;
    QIcon mPlaceholderIcon;
    std::function<void(VeskComboBoxBase*)> mAboutToShowPopupFunc;
    BackgroundStyle mBackgroundStyle = BackgroundStyleStandard;
    QSize mLastSizeHint;
};
