#include <vxcore/platform/VXMapSearchSite.h>

namespace VXMapSearchSite {
namespace {

QString& base()
{
    static QString address;
    return address;
}

} // namespace

void setBaseAddress(const QString& inAddress)
{
    base() = inAddress;
}

QString baseAddress()
{
    return base();
}

QUrl searchAddress(const QString& inPosition, const QString& inLanguage)
{
    if (base().isEmpty() || inPosition.isEmpty())
        return {};
    // The position is text from the photo's metadata: encoded, it cannot add parameters or change the address.
    const QString position = QString::fromLatin1(QUrl::toPercentEncoding(inPosition));
    const QString language = QString::fromLatin1(QUrl::toPercentEncoding(inLanguage));
    return QUrl(base() + QStringLiteral("q=%1").arg(position) + QStringLiteral("&iwloc=A&hl=%1").arg(language),
                QUrl::TolerantMode);
}

} // namespace VXMapSearchSite
