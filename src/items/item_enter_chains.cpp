#include "items/item_enter_chains.h"

#include <QHash>

namespace qor {

namespace {

std::vector<PasoEnter> construir()
{
    std::vector<PasoEnter> p{
        // general area and classifications
        {"CkInactivo", "EdGrupo"},
        {"edFechaAct", "DBNombre"},
        {"DBFactor", "DBFactorglb"},
        {"DBFactorglb", "EdLinea"},
        {"EdLinea", "EdGrupoCont"},
        {"CmbTipoMaterial", "EdIva"},
        {"EdIva", "DBUnidad"},
        {"DBUniMay", "cmbtiposerial|EdUnidad"},
        {"cmbtiposerial", "EdUnidad"},
        {"EdUnidad", "EdUnidadM"},
        {"EdUnidadM", "DBFactor"},
        {"EdBienServicio", "DBFactor"},
        {"EdTipoBien", "chkIPUU"},
        {"chkIPUU", "#post"},
        {"ChkICUI", "#post"},
        {"ChkExcIva", "#pagina"},
        {"CmbConBen", "EdDptoArt"},
        {"EdDptoArt", "edmarca"},
        {"edmarca", "EdSubAran|#pagina"},
        {"EdSubAran", "#pagina|EdTipoBien"},
        // page "Información"
        {"EdExisMinima", "EdExisMaxima"},
        {"EdExisMaxima", "Edhorasserv"},
        {"Edhorasserv", "EdCosIndFab"},
        {"EdCosIndFab", "DBporutil"},
        {"DBporutil", "DBTiempoServ"},
        {"DBTiempoServ", "ChkUnidadAux"},
        {"ChkUnidadAux", "DBEdNomArticulo"},
        {"DBEdNomArticulo", "DBBONO1"},
        {"DBBONO1", "DBBONO2"},
        {"DBBONO2", "DBMESGARAN"},
        {"DBMESGARAN", "CmbResMinAg"},
        {"CmbResMinAg", "TabCaracteristicas:EdCodBarras"},
        // page "Características"
        {"EdCodBarras", "DBReferencia"},
        {"DBPeso", "DBComision"},
        {"DBComision", "DBPORCOMISION"},
        {"DBPORCOMISION", "edubicacion"},
        {"edubicacion", "edimpuesto"},
        {"edimpuesto", "edporcIco"},
        {"edporcIco", "CRedime"},
        {"CRedime", "Edcolor"},
        {"Edcolor", "DbImpADVA"},
        {"DbImpADVA", "EdMedida"},
        {"EdMedida", "DBINC"},
        {"DBINC", "ChkSoloINC"},
        {"ChkSoloINC", "ChkINCAsumido"},
        {"ChkINCAsumido", "DBModelo"},
        {"DBModelo", "EdFactor"},
        {"EdFactor", "DBRutaFicha"},
        {"DBRutaFicha", "DBSku"},
        {"DBSku", "EdObservaciones"},
        {"EdObservaciones", "DBRutaFoto"},
        {"DBRutaFoto", "ChkImpBaseExent"},
        {"ChkImpBaseExent", "EdImpBaseExenta|TabPreciosCostos:EdPrecio1"},
        {"EdImpBaseExenta", "TabPreciosCostos:EdPrecio1"},
        // page "Precios y Costos"
        {"EdPrecioM5", "EdDescuento1"},
        {"EdDescuento5", "EdEscalaMin1"},
        {"EdEscalaMin5", "EdFactor1"},
        {"EdFactor5", "EdDivisor1"},
        {"EdDivisor5", "edPreciominD"},
        {"edPreciominD", "edPreciominM"},
        {"edPreciominM", "EdDescMax"},
        {"EdDescMax", "Edcosinforma|TabFarmacia:DBCodCums"},
        {"Edcosinforma", "Edcostounit"},
        {"Edcostounit", "TabFarmacia:DBCodCums"},
        // page "Farmacia"
        {"DBCodCums", "DBConcentra"},
        {"DBConcentra", "DBRegInvima"},
        {"DBRegInvima", "DBPrinActivo"},
        {"DBPrinActivo", "DBPresentacion"},
        {"DBEdit1", "DBPresentacion"},
        {"DBPresentacion", "DBCANTPRE"},
        {"DBCANTPRE", "DBVOLUMEN"},
        {"DBVOLUMEN", "DBEmpaque"},
        {"DBEmpaque", "cmbCanal"},
        {"cmbCanal", "DBFechaRegSan|DBCRiesgo"},
        {"DBRegSanitario", "DBFechaRegSan"},
        {"DBFechaRegSan", "DBCRiesgo"},
        {"DBCRiesgo", "DBFFarmaceutica"},
        {"DBFFarmaceutica", "cmbUnidMed"},
        {"cmbUnidMed", "#post"},
    };
    for (int n = 1; n <= 5; ++n) {
        p.push_back({QStringLiteral("EdPrecio%1").arg(n), QStringLiteral("EdPrecioM%1|EdDescuento%1").arg(n)});
        if (n < 5) {
            p.push_back({QStringLiteral("EdPrecioM%1").arg(n), QStringLiteral("EdPrecio%1").arg(n + 1)});
            for (const char* familia : {"EdDescuento", "EdEscalaMin", "EdFactor", "EdDivisor"})
                p.push_back({QLatin1String(familia) + QString::number(n), QLatin1String(familia) + QString::number(n + 1)});
        }
    }
    return p;
}

}  // namespace

const std::vector<PasoEnter>& pasosEnterArticulo()
{
    static const std::vector<PasoEnter> pasos = construir();
    return pasos;
}

QString destinoEnter(const QString& campo)
{
    static const QHash<QString, QString> indice = [] {
        QHash<QString, QString> h;
        for (const PasoEnter& p : pasosEnterArticulo()) h.insert(p.campo, p.destino);
        return h;
    }();
    return indice.value(campo);
}

}  // namespace qor
