#pragma once
// The rules of the sales document rules object that the remission and sales order datasets
// of TDatosF hand their events to (the remission header's save, the remission lines, the
// sales order header and lines), installed by name by the area that builds them:
//
//   instalarReglaRemisionPedido(QStringLiteral("TRemSalidaBeforePost"), &miRegla);
//
// The names are the dataset followed by the event: TRemSalidaBeforePost;
// TDRemSalidaNewRecord, TDRemSalidaBeforeInsert, TDRemSalidaBeforeEdit, TDRemSalidaBeforePost,
// TDRemSalidaAfterPost, TDRemSalidaBeforeDelete, TDRemSalidaCalcFields; TPedVentasNewRecord,
// TPedVentasBeforeEdit, TPedVentasBeforePost, TPedVentasAfterPost, TPedVentasBeforeDelete,
// TPedVentasAfterScroll; TDPedVentasBeforePost, TDPedVentasAfterPost, TDPedVentasBeforeDelete,
// TDPedVentasAfterDelete, TDPedVentasCalcFields.
//
// Until a rule is installed its event keeps the rules every document family shares (edit
// rule, deletion, cached save, display columns); a save (BeforePost) answers
// kReglaNoDisponible and stops, so nothing unchecked is written.

#include <QString>
#include <functional>

namespace qor::data {
class Dataset;
}

namespace qor {

inline const QString kReglaNoDisponible = QStringLiteral("Opción no disponible en esta versión");

using ReglaDocumento = std::function<void(data::Dataset&)>;

// Installs the rule of an event by its name; an empty rule uninstalls it. False for a name
// that is none of the above.
bool instalarReglaRemisionPedido(const QString& evento, ReglaDocumento regla);

}  // namespace qor
