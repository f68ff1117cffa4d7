#include "items/api/datos_i.h"

#include "core/lib/lib.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "items/catalogue_rules.h"
#include "items/delivery_note_rules.h"
#include "items/item_record.h"
#include "items/money_order_rules.h"
#include "items/purchase_requisition_rules.h"
#include "items/purchase_return_payment_rules.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/dialog_service.h"

namespace qor {

using data::Dataset;

TDatosI::TDatosI()
{
    for (Dataset* ds : std::initializer_list<Dataset*>{&TBodega, &TTalla, &TColor, &TMedida, &TDeptoArt, &TLineaMat,
                                                        &TDescuentoDia, &TGrupMat, &TGCMat, &TTIva, &TTIca, &TRetCree,
                                                        &TPais, &TZonas, &TRutas, &TZonavendia, &TOcupacion, &TEmpComunica,
                                                        &TClasifica})
        Modulo.add(*ds);
    for (Dataset* ds : std::initializer_list<Dataset*>{&TDescEsp, &TDescFerias, &TObsequio, &TPuntos, &TSegmentoMer,
                                                        &TCajas, &TCodCP, &TObsArt, &TActComer, &TmarcaArt, &TMotivoDev,
                                                        &TCausal, &TConsPromedio, &TMarca, &TLinea, &TVehiculo,
                                                        &TUsuRuta, &TCliVend, &TBarrioin, &TFamiliar, &TTipoComi,
                                                        &TCodSerPub})
        Modulo.add(*ds);
    Modulo.add(TMaterial);
    Modulo.add(TRequisicionCompra);
    Modulo.add(TDRequisicionCompra);
    Modulo.add(TNotaEntrega);
    Modulo.add(TDNotaEntrega);
    Modulo.add(TDDevComprasFP);
    Modulo.add(TGiros);
    Modulo.add(TOficina);
    Modulo.add(TUbicacionxBod);
    Modulo.add(TComboMatInv);
}

TDatosI::~TDatosI() = default;

void TDatosI::DataModuleCreate()
{
    for (Dataset* ds : Modulo.datasets()) ds->setConnection(&DatosCAux().IBCBDActual);
    enlazarCatalogosArticulos(*this);
}

void enlazarCatalogosArticulos(TDatosI& d)
{
    enlazarBodegas(d);
    enlazarClasificaciones(d);
    enlazarLineas(d);
    enlazarDescuentosDias(d);
    enlazarGruposArticulos(d);
    enlazarTiposImpuesto(d);
    enlazarCatalogosTerceros(d);
    enlazarPromociones(d);
    enlazarCatalogosVentas(d);
    enlazarBorradoDirecto(d);
    enlazarVehiculos(d);
    enlazarRutas(d);
    enlazarMaestrosMenores(d);
    enlazarArticulos(d);
    enlazarRequisiciones(d);
    enlazarNotasEntrega(d);
    enlazarFormasPagoDevCompra(d);
    enlazarGiros(d);
    enlazarCombosYUbicaciones(d);
}

bool TDatosI::grupovalido(const QString& codigo)
{
    for (qsizetype i = 0; i < codigo.size(); i += 3)
        if (codigo.mid(i, 2).trimmed().size() != 2) return false;
    return true;
}

QString TDatosI::NCodigo(const QString& codigo)
{
    const QString c = codigo.trimmed();
    QString nuevo;
    for (qsizetype i = 0; i < c.size(); i += 3) {
        const QString par = c.mid(i, 2);
        if (par.trimmed().isEmpty()) break;
        nuevo += par + QLatin1Char('.');
    }
    return nuevo.left(8);
}

bool TDatosI::EliminarArt(const QString& dekardexid)
{
    const QString aviso = QStringLiteral("Ocurrió la siguiente advertencia al eliminar el Artículo: ");
    const QString bloqueada = QStringLiteral("la línea sigue bloqueada por otro usuario");
    bool numero = false;
    const int id = dekardexid.trimmed().toInt(&numero);
    if (!numero) {
        ui::dialogs().warning(aviso + QStringLiteral("línea de documento no válida: ") + dekardexid);
        return false;
    }
    db::Connection& c = DatosCAux().IBCBDActual;
    db::Transaction& tr = GlobalC().IBCTD;
    TLib& lib = Lib();
    try {
        lib.StartTr(c, tr);
        db::Query q(c, QStringLiteral("DELETE FROM DEKARDEX WHERE DEKARDEXID = :DEKARDEXID"), &tr);
        q.bind(QStringLiteral("DEKARDEXID"), id);
        if (!lib.ExecSQLConReintentos(q, 10))
            throw db::DbError(bloqueada);
        const bool borrada = q.rowsAffected() > 0;
        if (!lib.CommitTr(tr, false)) throw db::DbError(bloqueada);
        return borrada;
    } catch (const db::DbError& e) {
        lib.HacerRollback(tr);
        ui::dialogs().warning(aviso + e.text());
        return false;
    }
}

}  // namespace qor
