#pragma once

#include <vxwidgets/panes/windows/VeskModalBackground.h>

#include <QPointer>

class QDialog;

/// The layer that dims the main window behind the cloud-service dialogs while they are on screen.
namespace DimmingLayer {

/// A hidden layer under inDialog that deletes itself once closed.
VeskModalBackground* create(QDialog* inDialog);
void show(const QPointer<VeskModalBackground>& inLayer);
/// Closes and so deletes the layer, if it still exists. A dialog hidden once shows no layer again.
void close(const QPointer<VeskModalBackground>& inLayer);

} // namespace DimmingLayer
