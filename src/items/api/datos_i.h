#pragma once
// TDatosI: the inventory data module. It holds the cached datasets of the item catalogues
// (warehouses, sizes, colours, measures, departments, lines, discounts by days) and of the
// small catalogues third parties point to (countries, zones, routes, visit days of sellers,
// occupations, communication companies, classifications), each edited
// from one screen that gives it its statement and opens it; the module's rules, bound when it
// is created, save their rows (catalogue_save_pattern.h). Screens of other areas that edit a
// dataset of this module reach it here.
//
// Created with the global objects after TDatosC; DataModuleCreate() binds the datasets to
// the company connection of TDatosCAux and their rules to their events. It opens nothing.

#include <QString>
#include <memory>

#include "core/single_instance.h"
#include "items/api/item_edit_values.h"
#include "platform/data/data_module.h"
#include "platform/data/dataset.h"

namespace qor {

class TDatosI : public SingleInstance<TDatosI> {
public:
    TDatosI();
    ~TDatosI();
    TDatosI(const TDatosI&) = delete;
    TDatosI& operator=(const TDatosI&) = delete;

    // Binds the datasets to the company connection and their save rules to their events.
    void DataModuleCreate();

    // --- Catalogues of the items --------------------------------------------------------
    data::ClientDataset TBodega{QStringLiteral("TBodega")};              // BODEGA
    data::ClientDataset TTalla{QStringLiteral("TTalla")};                // TALLA
    data::ClientDataset TColor{QStringLiteral("TColor")};                // COLOR
    data::ClientDataset TMedida{QStringLiteral("TMedida")};              // MEDIDA
    data::ClientDataset TDeptoArt{QStringLiteral("TDeptoArt")};          // DEPTOART
    data::ClientDataset TLineaMat{QStringLiteral("TLineaMat")};          // LINEAMAT
    data::ClientDataset TDescuentoDia{QStringLiteral("TDescuentoDia")};  // DESCDIAS

    // The item groups and the accounting groups, the invoicing module's datasets that the
    // item screen and its group screens share, kept here with the other item catalogues.
    data::ClientDataset TGrupMat{QStringLiteral("TGrupMat")};  // GRUPMAT
    data::ClientDataset TGCMat{QStringLiteral("TGCMat")};      // GCMAT

    // --- Tax types -------------------------------------------------------------------------
    data::ClientDataset TTIva{QStringLiteral("TTIva")};        // TIPOIVA
    data::ClientDataset TTIca{QStringLiteral("TTIca")};        // TIPOICA2
    data::ClientDataset TRetCree{QStringLiteral("TRetCree")};  // TIPOCREE

    // --- Catalogues of the third parties ------------------------------------------------
    data::ClientDataset TPais{QStringLiteral("TPais")};              // PAIS
    data::ClientDataset TZonas{QStringLiteral("TZonas")};            // ZONAS
    data::ClientDataset TRutas{QStringLiteral("TRutas")};            // RUTAS
    data::ClientDataset TZonavendia{QStringLiteral("TZonavendia")};  // ZONAVENDIA with its zone and seller
    data::ClientDataset TOcupacion{QStringLiteral("TOcupacion")};    // OCUPACION
    data::ClientDataset TEmpComunica{QStringLiteral("TEmpComunica")};  // EMPCOMUNICA
    data::ClientDataset TClasifica{QStringLiteral("TClasifica")};    // CLASIFICA

    // --- Promotions and the small masters of the sales side -----------------------------
    data::ClientDataset TDescEsp{QStringLiteral("TDescEsp")};          // DESCESP
    data::ClientDataset TDescFerias{QStringLiteral("TDescFerias")};    // DESCFERIAS
    data::ClientDataset TObsequio{QStringLiteral("TObsequio")};        // OBSEQUIO with its items' codes
    data::ClientDataset TPuntos{QStringLiteral("TPuntos")};            // PUNTOS with the customer's NIT and name
    data::ClientDataset TSegmentoMer{QStringLiteral("TSegmentoMer")};  // SMERCADO
    data::ClientDataset TCajas{QStringLiteral("TCajas")};              // CAJA
    data::ClientDataset TCodCP{QStringLiteral("TCodCP")};              // CODCP
    data::ClientDataset TObsArt{QStringLiteral("TObsArt")};            // OBSART

    // --- Catalogues deleted directly, vehicles, routes and other small masters ----------
    data::ClientDataset TActComer{QStringLiteral("TActComer")};          // ACTCOMER
    data::ClientDataset TmarcaArt{QStringLiteral("TmarcaArt")};          // MARCAART
    data::ClientDataset TMotivoDev{QStringLiteral("TMotivoDev")};        // MOTIVODEV
    data::ClientDataset TCausal{QStringLiteral("TCausal")};              // CAUSAL
    data::ClientDataset TConsPromedio{QStringLiteral("TConsPromedio")};  // CONSPROMEDIO
    data::ClientDataset TMarca{QStringLiteral("TMarca")};                // MARCA (vehicle brands)
    data::ClientDataset TLinea{QStringLiteral("TLinea")};                // LINEA with its brand
    data::ClientDataset TVehiculo{QStringLiteral("TVehiculo")};          // VEHICULO with brand, line, colour
    data::ClientDataset TUsuRuta{QStringLiteral("TUsuRuta")};            // USURUTA
    data::ClientDataset TCliVend{QStringLiteral("TCliVend")};            // CLIVEND with the seller
    data::ClientDataset TBarrioin{QStringLiteral("TBarrioin")};          // BARRIOIN
    data::ClientDataset TFamiliar{QStringLiteral("TFamiliar")};          // FAMILIAR of one third party
    data::ClientDataset TTipoComi{QStringLiteral("TTipoComi")};          // TIPOCOMI
    data::ClientDataset TCodSerPub{QStringLiteral("TCodSerPub")};        // CODSERPUB

    // The set-text and change events of the special discount's date fields, run by the
    // discount screen: a typed date is not stored (the save takes both dates from the
    // screen's DBFechaini and DBFechafin); a field whose text is the empty mask ("/  /") is
    // cleared and its control shows the empty mask again.
    void TDescEspFECHAINISetText(const QString& texto);
    void TDescEspFECHAINIChange();
    void TDescEspFECHAFINSetText(const QString& texto);
    void TDescEspFECHAFINChange();

    // "LUNES" to "DOMINGO" for 1 to 7; empty for any other day.
    static QString nombreDia(int dia);

    // An item-group code made of two-character levels: every level that starts at 1, 4,
    // 7, ... holds two characters once trimmed ("", "01", "01.02." and "01.02.03" are valid;
    // "01.2", "1" and "01.0" are not).
    static bool grupovalido(const QString& codigo);
    // An item-group code as it is stored: the two characters at positions 1-2, 4-5 and 7-8,
    // each followed by a dot, up to the end of the trimmed code or a pair of blanks, cut to
    // 8 characters ("01" -> "01.", "01-02" -> "01.02.", "01.02.03" stays). Whatever stands
    // at positions 3 and 6 is a separator.
    static QString NCodigo(const QString& codigo);

    // Deletes one document line (DEKARDEX) in the write transaction; a refusal of the
    // database, or a line still locked after the retries, is shown
    // ("Ocurrió la siguiente advertencia al eliminar el Artículo: " and why) and nothing is
    // deleted. True when the line was deleted.
    bool EliminarArt(const QString& dekardexid);

    // The module's datasets, found by the name "TDatosI".
    data::DataModule Modulo{QStringLiteral("TDatosI")};

    // --- The items (item_record.h) ------------------------------------------------------------
    // MATERIAL with the branch's prices, location and stock, the group's code and name and
    // the brand's name; the item screen gives it its statement (item_search.h).
    data::ClientDataset TMaterial{QStringLiteral("TMaterial")};
    // What the item screen leaves for the item save rules.
    ValoresEdicionArticulo valoresArticulo;
    // --- Purchase requisitions ("RQ"): header (KARDEX with the supplier's NIT and name) and
    // lines (DEKARDEX), their rules in purchase_requisition_rules.h ----------------------------
    data::ClientDataset TRequisicionCompra{QStringLiteral("TRequisicionCompra")};
    data::ClientDataset TDRequisicionCompra{QStringLiteral("TDRequisicionCompra")};
    // The batches or serials of the last requisition line chosen for deletion.
    QString vserialeli;

    // --- Delivery notes ("NE"): header (KARDEX linked to its invoice by KARDEXSELF) and lines
    // (DEKARDEX), their rules in delivery_note_rules.h -----------------------------------------
    data::ClientDataset TNotaEntrega{QStringLiteral("TNotaEntrega")};
    data::ClientDataset TDNotaEntrega{QStringLiteral("TDNotaEntrega")};
    // What the note screen leaves for the line rules: the batch chosen and its expiry
    // (dd/mm/yyyy), cleared once used, and the size-colour code chosen.
    QString gcadserial, gfechalote, gcadlote;
    // The comparative database the notes' invoice numbers are read from, opened once and
    // kept while the setting names it.
    std::unique_ptr<db::Connection> BDComparativaNotas;

    // --- Payment forms of a purchase return (DEKARDEXFP of the return current in
    // TDatosF.TDevCompras), their rules in purchase_return_payment_rules.h --------------------
    data::ClientDataset TDDevComprasFP{QStringLiteral("TDDevComprasFP")};

    // --- Money orders (KARDEX rows of "FV" with GIRO "S") and the offices they travel
    // between, their rules in money_order_rules.h --------------------------------------------
    data::ClientDataset TGiros{QStringLiteral("TGiros")};
    data::ClientDataset TOficina{QStringLiteral("TOficina")};  // OFICINA
    // --- An item's locations by warehouse (UBICACIONXBOD with the warehouse's code and
    // name); their rules in item_location_rules.cpp -------------------------------------
    data::ClientDataset TUbicacionxBod{QStringLiteral("TUbicacionxBod")};
    // --- An item's inventory combo (COMBOMATINV with the component's code and name); its
    // rules in combo_and_location_rules.cpp ---------------------------------------------------
    data::ClientDataset TComboMatInv{QStringLiteral("TComboMatInv")};
    // The bar code (DEMATBARRA) of the size and colour variant sold on a document line: the
    // size is the first two characters of the line's TALLACOLOR, the colour the last two; a
    // size or colour that does not exist finds none. Left in gtallacolor (empty: none).
    QString BuscarTC(const QString& dekardexid, const QString& matid);
    QString gtallacolor;
};

inline TDatosI& DatosI()
{
    return TDatosI::get();
}

}  // namespace qor
