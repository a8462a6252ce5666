#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QVariant>
#include <QWidget>

class QBoxLayout;
class QStandardItemModel;
class VeskButton;

/// A row of joined buttons of which one is checked, with the interface of a combo box. Choose it over a combo box for
/// two to five short choices that should stay in view.
class VXWIDGETS_EXPORT VeskSegmentedWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VeskSegmentedWidget(QWidget* inParent = nullptr);

    /// The first item becomes current. Later ones leave the current item as it is, though its index may change.
    void addItem(const QString& inText, const QVariant& inData = {}) { insertItem(count(), inText, inData); }
    void insertItem(int inIndex, const QString& inText, const QVariant& inData = {});
    /// Removing the current item leaves none current.
    void removeItem(int inIndex);
    int count() const;

    int currentIndex() const { return mCurrentIndex; }
    QString currentText() const { return itemText(mCurrentIndex); }
    QVariant currentData(int inRole = Qt::UserRole) const { return itemData(mCurrentIndex, inRole); }

    QString itemText(int inIndex) const { return itemData(inIndex, Qt::DisplayRole).toString(); }
    void setItemText(int inIndex, const QString& inText) { setItemData(inIndex, inText, Qt::DisplayRole); }
    QVariant itemData(int inIndex, int inRole = Qt::UserRole) const;
    void setItemData(int inIndex, const QVariant& inValue, int inRole = Qt::UserRole);

    int findData(const QVariant& inValue, int inRole = Qt::UserRole,
                 Qt::MatchFlags inFlags = Qt::MatchExactly | Qt::MatchCaseSensitive) const;
    int findText(const QString& inText, Qt::MatchFlags inFlags = Qt::MatchExactly | Qt::MatchCaseSensitive) const
    {
        return findData(inText, Qt::DisplayRole, inFlags);
    }

public Q_SLOTS:
    /// Emits nothing.
    void clear();
    /// -1 makes no item current; any other index that has no item is ignored.
    void setCurrentIndex(int inIndex);
    void setCurrentIndexAndBlockSignals(int inIndex);
    void setCurrentText(const QString& inText);

Q_SIGNALS:
    void currentIndexChanged(int inIndex);
    void currentTextChanged(const QString& inText);

private:
    void updateButtons();

    QBoxLayout* mButtonLayout = nullptr;
    QStandardItemModel* mModel;
    QList<VeskButton*> mButtons;
    int mCurrentIndex = -1;
};
