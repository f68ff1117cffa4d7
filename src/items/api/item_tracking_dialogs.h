#pragma once
// The dialogs of tracked items that the save rules of document lines open: the serial
// numbers of a line and the batch choice. They are screens of article tracking, installed
// here at start-up; tests install fakes.

#include <QString>
#include <functional>

namespace qor {

// The serials dialog, shown modally for a line (tabla "K": the DEKARDEXSELF row of the
// DEKARDEXID given) under the caption, without its selection button; the text of its
// serials box once it is closed (serials separated by commas).
using DialogoSeriales = std::function<QString(const QString& tabla, const QString& id, const QString& titulo)>;
// The batch dialog: its choice reset (vsellote "N"); false when it cannot be reached.
using DialogoLotes = std::function<bool()>;

void setDialogoSeriales(DialogoSeriales d);
void setDialogoLotes(DialogoLotes d);
// The installed dialogs; without one the serials answer nothing and the batches are not
// reachable.
QString pedirSeriales(const QString& tabla, const QString& id, const QString& titulo);
bool reiniciarLotes();

}  // namespace qor
