#pragma once

#include <vxwidgets/controls/buttons/VeskButtonBase.h>
#include <vxwidgets/theme/VeskButtonKinds.h>
#include <vxwidgets/theme/VeskPalette.h>

#include <QPointer>

class VeskLabel;

/// The push button of the library's forms. Its style is a look (normal, accent, link, tab ...) combined with the
/// ends that are rounded, so that several buttons can form one joined row. An ampersand in its text is shown as it is.
/// For an icon without a face, choose VeskToolButton.
class VXWIDGETS_EXPORT VeskButton : public VeskButtonBase
{
    Q_OBJECT
    Q_PROPERTY(VeskButtonKinds::ButtonStyle buttonStyle READ buttonStyle WRITE setButtonStyle)
    Q_PROPERTY(bool textOnlyButtonStyle READ textOnlyButtonStyle WRITE setTextOnlyButtonStyle)
    Q_PROPERTY(bool notificationBadgeEnabled READ notificationBadgeEnabled WRITE setNotificationBadgeEnabled NOTIFY
                   notificationBadgeEnabledChanged)
    Q_PROPERTY(int notificationBadgeCount READ notificationBadgeCount WRITE setNotificationBadgeCount NOTIFY
                   notificationBadgeCountChanged)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(VeskPalette::PaletteRole backgroundButtonRole READ backgroundButtonRole WRITE setBackgroundButtonRole)

public:
    using ButtonStyleFlag = VeskButtonKinds::ButtonStyleFlag;
    using ButtonStyle = VeskButtonKinds::ButtonStyle;
    using enum VeskButtonKinds::ButtonStyleFlag;

    explicit VeskButton(QWidget* inParent = nullptr);
    explicit VeskButton(const QString& inText, QWidget* inParent = nullptr);
    ~VeskButton() override;

    ButtonStyle buttonStyle() const { return mButtonStyle; }
    /// A change of style also puts the main font back.
    void setButtonStyle(ButtonStyle inStyle);

    bool textOnlyButtonStyle() const;
    void setTextOnlyButtonStyle(bool inTextOnly);

    Qt::Alignment alignment() const { return mAlignment; }
    void setAlignment(Qt::Alignment inAlignment);

    VeskPalette::PaletteRole backgroundButtonRole() const { return mBackgroundButtonRole; }
    void setBackgroundButtonRole(const VeskPalette::PaletteRole& inRole);

    /// The badge is a count that overhangs the top right corner, so it shows only on a button that has a parent.
    bool notificationBadgeEnabled() const { return mBadgeEnabled; }
    void setNotificationBadgeEnabled(bool inEnabled);

    int notificationBadgeCount() const { return mBadgeCount; }
    /// Ignored while the badge is off. A count below 1 hides it.
    void setNotificationBadgeCount(int inCount);

    /// A picture of the button, without its badge, to drag around.
    QPixmap getDragPixmap() const;

    /// Gives the buttons a look, and the caps that join those that are not hidden into one row.
    static void updateTabButtonStyles(QList<VeskButton*>& ioButtons, ButtonStyle inStyle);

    QSize sizeHint() const override;

Q_SIGNALS:
    void buttonDoubleClicked();
    void notificationBadgeEnabledChanged();
    void notificationBadgeCountChanged();

protected:
    void initStyleOption(QStyleOptionButton* outOption) const override;
    bool event(QEvent* inEvent) override;
    void paintEvent(QPaintEvent* inEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* inEvent) override;

private:
    void paintButton(QPaintDevice* ioDevice) const;
    void updateNotificationBadge();

    ButtonStyle mButtonStyle = LeftAndRightCapButtonStyle;
    Qt::Alignment mAlignment = Qt::AlignCenter;
    VeskPalette::PaletteRole mBackgroundButtonRole = VeskPalette::DefaultRole;
    /// A sibling of the button, which their common parent may delete first.
    QPointer<VeskLabel> mBadge;
    int mBadgeCount = 0;
    bool mBadgeEnabled = false;
};
