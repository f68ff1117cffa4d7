#pragma once
// TDatosF: the data module of invoicing. For now it holds the dataset of third parties,
// TTerceros, with what the screen of third parties needs of it: its fields, the values of
// a new row, the name of the document type, the deletion (asked, logged, refused while
// other tables name the third party) and the report of a repeated identification number.
// A posted edit is applied in the dataset's update transaction, so the companion rows the
// save of a third party wrote there first (ThirdPartyStore, in the area of third parties)
// commit or roll back with it. The datasets of the documents follow: each family (header,
// lines, payment and concept rows) is declared over the shared rules of
// invoicing/document_families.h.
//
// The module is created with the global objects; DataModuleCreate() binds the datasets to
// the company connection. The screens set the header datasets' statements.

#include <QString>

#include "core/single_instance.h"
#include "platform/data/dataset.h"

namespace qor::db {
class Connection;
class DbError;
class Transaction;
}  // namespace qor::db

namespace qor {

// The values of a purchase-side header when its edit began, compared by its save rules for
// their change lines: prefix, number, supplier and seller ids, payment form and date.
struct InstantaneaCompra {
    QString prefijo, numero, proveedor, vendedor, formaPago, fecha;
};

class TDatosF : public SingleInstance<TDatosF> {
public:
    TDatosF() = default;
    TDatosF(const TDatosF&) = delete;
    TDatosF& operator=(const TDatosF&) = delete;

    // Binds the datasets to their connection and their rules to their events.
    void DataModuleCreate();
    db::Connection& BDActual() const;

    // TERCEROS, every column and ZONACONSEC (the zone code and route consecutive when the
    // screen's statement yields them), plus the calculated TipoDoc. The code (NIT) is the
    // update key. Read 1000 rows a packet.
    data::ClientDataset TTerceros{QStringLiteral("TTerceros")};

    // CIUDANE, the cities (city_rules.h); the cities screen sets its statement.
    data::ClientDataset TCiudane{QStringLiteral("TCiudane")};

    // --- Rules of TTerceros ----------------------------------------------------------------
    static void TTercerosNewRecord(data::Dataset& ds);
    static void TTercerosCalcFields(data::Dataset& ds);
    void TTercerosAfterPost(data::Dataset& ds);
    void TTercerosBeforeDelete(data::Dataset& ds);
    void TTercerosAfterDelete(data::Dataset& ds);
    data::UpdateAction TTercerosUpdateError(data::Dataset& ds, const db::DbError& e, data::UpdateKind kind);

    // --- Documents (document_families.h) ---------------------------------------------------
    // Header datasets (KARDEX, key KARDEXID; the screen sets the statement), their lines
    // (DEKARDEX) and companions (DEKARDEXFP, DEKARDEXDTO), linked to the header on KARDEXID.
    data::ClientDataset TVentas{QStringLiteral("TVentas")};
    data::ClientDataset TDVentas{QStringLiteral("TDVentas")};
    data::ClientDataset TDVentasFP{QStringLiteral("TDVentasFP")};
    data::ClientDataset TDVentasDto{QStringLiteral("TDVentasDto")};
    data::ClientDataset TVtaRapida{QStringLiteral("TVtaRapida")};
    data::ClientDataset TDVtaRapida{QStringLiteral("TDVtaRapida")};
    data::ClientDataset TDevVentas{QStringLiteral("TDevVentas")};
    data::ClientDataset TDDevVentas{QStringLiteral("TDDevVentas")};
    data::ClientDataset TDDevVentasFP{QStringLiteral("TDDevVentasFP")};
    data::ClientDataset TDDevVentasDto{QStringLiteral("TDDevVentasDto")};
    data::ClientDataset TRemSalida{QStringLiteral("TRemSalida")};
    data::ClientDataset TDRemSalida{QStringLiteral("TDRemSalida")};
    data::ClientDataset TPedVentas{QStringLiteral("TPedVentas")};
    data::ClientDataset TDPedVentas{QStringLiteral("TDPedVentas")};
    data::ClientDataset TCotizacion{QStringLiteral("TCotizacion")};
    data::ClientDataset TDCotizacion{QStringLiteral("TDCotizacion")};
    data::ClientDataset TCompras{QStringLiteral("TCompras")};
    data::ClientDataset TDCompras{QStringLiteral("TDCompras")};
    data::ClientDataset TDComprasFP{QStringLiteral("TDComprasFP")};
    data::ClientDataset TDComprasDto{QStringLiteral("TDComprasDto")};
    data::ClientDataset TPedCompras{QStringLiteral("TPedCompras")};
    data::ClientDataset TDPedCompras{QStringLiteral("TDPedCompras")};
    data::ClientDataset TDevCompras{QStringLiteral("TDevCompras")};
    data::ClientDataset TDDevCompras{QStringLiteral("TDDevCompras")};
    data::ClientDataset TDDevComprasDto{QStringLiteral("TDDevComprasDto")};
    data::ClientDataset TRemEntrada{QStringLiteral("TRemEntrada")};
    data::ClientDataset TDRemEntrada{QStringLiteral("TDRemEntrada")};
    data::ClientDataset TCotizaCompra{QStringLiteral("TCotizaCompra")};
    data::ClientDataset TDCotizaCompra{QStringLiteral("TDCotizaCompra")};
    data::ClientDataset TConsumos{QStringLiteral("TConsumos")};
    data::ClientDataset TDConsumos{QStringLiteral("TDConsumos")};
    data::ClientDataset TNotasInv{QStringLiteral("TNotasInv")};
    data::ClientDataset TDNotasInv{QStringLiteral("TDNotasInv")};

    // --- Touch sale (sales_invoice_datasets.h): its lines, without a master; the touch-sale
    // screen sets their statement.
    data::ClientDataset TDVtaTouch{QStringLiteral("TDVtaTouch")};

    // Hand-over values of batch and size-colour tracking (batch, its expiry as
    // month/day/year text, size code followed by colour code).
    QString gcadserial, gfechalote, gcadlote;
    // The first-scroll focus of a header screen was done (the screens clear it).
    bool gswactivo = false;
    // The supervisor who last authorised an operation; the barcode BuscarTC found.
    QString gUsuaAtoriza;
    QString gtallacolor;
    // The serials or batch of the line being deleted (its DEKARDEXSELF.SERIALES).
    QString vserialeli;
    // "S": the value calculations and the totals store whole units (the fuel-station import).
    QString gredondearApi;

    // An item-group code of two-character parts separated by one character; empty is valid.
    static bool grupovalido(const QString& codigo);
    // Recomputes a document's totals (the document totals service).
    static void CalcularTotKdx(const QString& kardexid, const QString& codcomp, double retfte, double retiva,
                               double retica, double retcree);
    // Deletes one document line: in the caller's open unit when there is one (committing
    // nothing), else in its own. False after the warning when it failed.
    static bool EliminarArt(const QString& dekardexid);
    // The total of an inventory note: the sum of its lines' PARCOSTO (0 without lines), in
    // the caller's unit when one is open; the note's dataset is read again when it is open.
    static void CalTotNI(const QString& kardexid);
    static void CalTotNI(const QString& kardexid, db::Transaction& tr);
    // The barcode of the size and colour of a line, left in gtallacolor.
    void BuscarTC(const QString& dekardexid, const QString& matid);

    // --- Purchase documents (purchase_*_datasets.h, receiving_datasets.h) ------------------
    // The warehouse entries: ENTALMA (the screen sets the statement) and its lines DENTALMA,
    // linked on ENTALMAID.
    data::ClientDataset TEntAlma{QStringLiteral("TEntAlma")};
    data::ClientDataset TDEntAlma{QStringLiteral("TDEntAlma")};
    // Edit snapshots of the purchase invoice, order, return and incoming remission headers
    // (gprecomp.., gprepedc.., gpredevc.., gprereme..).
    InstantaneaCompra gcompra, gpedcompra, gdevcompra, gremEntrada;
    // The manifest the purchase invoice's save found valid (0: none).
    qint64 gmanifiid = 0;
    // The article of the purchase line being edited (its size-colour barcode is gtallacolor).
    QString gmatidTC;

    // --- Sales documents that are not invoices and their satellites ------------------------
    // (sales_return_datasets.h, remission_order_quotation_datasets.h, recurring_item_datasets.h,
    // commission_certificate_datasets.h)
    // FACAUTO (detail of TTerceros on TERID) and FACAUTOIN (the items of one rental contract).
    data::ClientDataset TFacAuto{QStringLiteral("TFacAuto")};
    data::ClientDataset TFacAutoIn{QStringLiteral("TFacAutoIn")};
    // KARDEXCOM of the document the commission screen edits; DEKARDEXCP of one sales line.
    data::ClientDataset TKardexCom{QStringLiteral("TKardexCom")};
    data::ClientDataset TDekardexCP{QStringLiteral("TDekardexCP")};
    // FORMAPAGO, its exchange rates DEFPTASA (detail on FORMAPAGOID), IMPORTE (payment_form_datasets.h).
    data::ClientDataset TFormaPago{QStringLiteral("TFormaPago")};
    data::ClientDataset TDeFPTasa{QStringLiteral("TDeFPTasa")};
    data::ClientDataset TImporte{QStringLiteral("TImporte")};
    // CAJAMENOR, the petty-cash movements (petty_cash_datasets.h).
    data::ClientDataset TCajaMenor{QStringLiteral("TCajaMenor")};
    // EMPRESAGPS, the GPS tracking companies (gps_company_datasets.h).
    data::ClientDataset TEmpresaGPS{QStringLiteral("TEmpresaGPS")};
    // --- Property rentals (rental_property_datasets.h) ----------------------------------------
    // INMUEBLE, CONTRATOINM, TIPOINM, ESTADOINM, HISTOESTADOINM and FOTOINM (each of one
    // property when its screen opens it), RECINM (the rent coupons, no rules).
    data::ClientDataset TInmo{QStringLiteral("TInmo")};
    data::ClientDataset TConinm{QStringLiteral("TConinm")};
    data::ClientDataset TTipoinm{QStringLiteral("TTipoinm")};
    data::ClientDataset TEstadoInm{QStringLiteral("TEstadoInm")};
    data::ClientDataset THistoEstadoInm{QStringLiteral("THistoEstadoInm")};
    data::ClientDataset TFotoinm{QStringLiteral("TFotoinm")};
    data::ClientDataset TRecInm{QStringLiteral("TRecInm")};
    // The ESTADOINMID the property had when its edit began.
    QString gEstadoInmAnt;
    // Edit snapshots: a return line, an order line and a quotation line (unit and item
    // code); the remission header (prefix, number, customer, seller, dispatch-to).
    QString gunidadDV, gcodDVen, gunidadPV, gcodPVen, gunidadC, gcodcot;
    QString gprerems, gnumrems, gclirems, gvenrems, gdesarems;
    // --- Inventory documents (inventory_document_datasets.h) ------------------------------
    // The transfers between warehouses (TRASLA, key TRASLAID) and their lines (DETRASLA); the
    // physical counts of a warehouse (FISICO, key FISICOID) and their lines (DEFISICO). The
    // screens set the headers' statements. The inventory notes and consumptions are the
    // document families above, with their own save rules.
    data::ClientDataset TTrasla{QStringLiteral("TTrasla")};
    data::ClientDataset TDeTrasla{QStringLiteral("TDeTrasla")};
    data::ClientDataset TInvFisico{QStringLiteral("TInvFisico")};
    data::ClientDataset TDInvFisico{QStringLiteral("TDInvFisico")};
    // The serials of a line before its edit; the prices typed for a new batch.
    QString vserialant;
    double gpreciovtalote = 0, gdescuentolote = 0, gpreciomaylote = 0;

    // --- Stock views of an item (stock_views.h) ---------------------------------------------
    // Its stock per warehouse of the branch, the same from a remote database (read through a
    // connection of its own, closed once read), and its movements and running balance per
    // period over every branch and over the current one.
    data::ClientDataset TExisBod{QStringLiteral("TExisBod")};
    data::ClientDataset TExisBodAnt{QStringLiteral("TExisBodAnt")};
    data::ClientDataset TTotalesMes{QStringLiteral("TTotalesMes")};
    data::ClientDataset TTotalesMesSuc{QStringLiteral("TTotalesMesSuc")};

    // --- Combo composition of an item (combo_datasets.h) ------------------------------------
    // COMBOMAT rows of the combo current in TDatosI.TMaterial, with the component's code and
    // name from the screen's join.
    data::ClientDataset TComboMat{QStringLiteral("TComboMat")};

    // --- Barcodes of an item (barcode_datasets.h) ------------------------------------------
    // DEMATBARRA rows of the item current in TDatosI.TMaterial, one per size and colour when
    // the company tracks them.
    data::ClientDataset TDeMatBarra{QStringLiteral("TDeMatBarra")};
    // DEMATPROV rows of the same item: its suppliers and their own code for it
    // (supplier_code_datasets.h).
    data::ClientDataset TDeMatProv{QStringLiteral("TDeMatProv")};

    // --- Components of a combo on one document line (combo_line_datasets.h) -----------------
    // DEKDXCOMBO rows of one DEKARDEX line, with the component's code and name from the
    // screen's join; the caller of the screen leaves the combo item's code and the document's
    // identification for the audit texts.
    data::ClientDataset TPresuCombo{QStringLiteral("TPresuCombo")};
    QString gcodcombo, gdocpresucombo;

    // --- Loyalty points (loyalty_points_datasets.h) ------------------------------------------
    // PUNTOS, the customers' point movements, with the customer's NIT and name.
    data::ClientDataset TPuntos{QStringLiteral("TPuntos")};

private:
    void enlazarDocumentos();
    void enlazarCompras();
    void enlazarVentasNoFacturas();

    bool nitRepetido_ = false;  // the last refused change was a repeated NITTRI (already told)
    QString ultimoError_;
};

inline TDatosF& DatosF()
{
    return TDatosF::get();
}

}  // namespace qor
