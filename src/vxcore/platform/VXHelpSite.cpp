/*
 * Builds help links by plain joining, so the base address has to bring its own trailing slash.
 */
#include <vxcore/platform/VXHelpSite.h>

namespace VXHelpSite {
namespace {

QString& baseAddress()
{
    static QString address = QStringLiteral("https://help.example.com/");
    return address;
}

} // namespace

void setBaseAddress(const QString& inAddress)
{
    baseAddress() = inAddress;
}

QString pageAddress(const QString& inPage)
{
    return baseAddress() + inPage;
}

} // namespace VXHelpSite
