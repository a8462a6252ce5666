#include "Theme.h"

#include <QApplication>

namespace Gallery {

void applyTheme(const QString& inTheme, const QString&)
{
    QApplication::setPalette(QPalette(inTheme == u"dark" ? QColor(40, 40, 40) : QColor(240, 240, 240)));
}

} // namespace Gallery
