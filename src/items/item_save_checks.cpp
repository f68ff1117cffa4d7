#include "items/item_save_checks.h"

#include <QDate>

#include "core/lib/conversion_error.h"
#include "core/services/owning_screen.h"
#include "core/services/record_writer.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "invoicing/api/global_f.h"
#include "items/api/datos_i.h"
#include "items/item_codes.h"
#include "items/item_prices.h"
#include "platform/data/dataset.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"

namespace qor {

using data::Dataset;

namespace {

const QString kPrecios = QStringLiteral("TabPreciosCostos");
const QString kCaracteristicas = QStringLiteral("TabCaracteristicas");
const QString kInformacion = QStringLiteral("TabInformacion");
const QString kFormatoFecha = QStringLiteral("dd/MM/yyyy");

// A refusal: the warning, its page and the focus on its control; rechazar then stops the save.
void avisar(PantallaDuena& p, const QString& mensaje, const QString& control, const QString& pagina)
{
    ui::dialogs().warning(mensaje);
    if (!pagina.isEmpty()) p.mostrarPagina(pagina);
    if (!control.isEmpty()) p.enfocar(control);
}

[[noreturn]] void rechazar(PantallaDuena& p, const QString& mensaje, const QString& control, const QString& pagina = {})
{
    avisar(p, mensaje, control, pagina);
    data::silentAbort();
}

QString si(bool marcado)
{
    return marcado ? QStringLiteral("S") : QStringLiteral("N");
}

class Revision {
public:
    Revision(Dataset& ds, PantallaDuena& p) : ds_(ds), p_(p) {}

    void texto(const char* campo, const QString& valor) { ds_.field(QString::fromLatin1(campo)).setValue(valor); }
    QString campo(const char* nombre) { return ds_.field(QString::fromLatin1(nombre)).asString(); }

    // A number typed into a control that is rewritten: without commas, "0" when empty.
    void reescrito(const QString& control, const QString& mensaje, const QString& pagina)
    {
        const QString t = p_.texto(control);
        if (t.isEmpty()) {
            p_.fijarTexto(control, QStringLiteral("0"));
            return;
        }
        p_.fijarTexto(control, sinSeparadores(t));
        if (!numeroDeCampo(t)) rechazar(p_, mensaje, control, pagina);
    }
    // A number kept aside: nothing (or vacio) when empty, else it must convert.
    std::optional<double> aparte(const QString& control, const QString& mensaje, const QString& pagina, bool recortar)
    {
        const QString t = recortar ? p_.texto(control).trimmed() : p_.texto(control);
        if (t.isEmpty()) return std::nullopt;
        const std::optional<double> v = numeroDeCampo(t);
        if (!v) rechazar(p_, mensaje, control, pagina);
        return v;
    }
    // The id of the catalogue row whose code is the control's text (as typed); refused when
    // empty (mensajeVacio given) or when no row has it.
    void clasificacion(const QString& control, const char* tabla, const char* columnaCodigo, const char* columnaId,
                       const char* campoFila, const QString& mensajeVacio, const QString& prefijoNoExiste)
    {
        const QString t = p_.texto(control);
        if (t.trimmed().isEmpty()) {
            if (!mensajeVacio.isEmpty()) rechazar(p_, mensajeVacio, control);
            ds_.field(QString::fromLatin1(campoFila)).setValue(db::Value());
            return;
        }
        const QString id = RecordWriter::Lockup(t, QString::fromLatin1(tabla), QString::fromLatin1(columnaCodigo),
                                                QString::fromLatin1(columnaId));
        if (id.isEmpty()) rechazar(p_, prefijoNoExiste + t + QStringLiteral(" no existe"), control);
        ds_.field(QString::fromLatin1(campoFila)).setValue(id.toInt());
    }

    Dataset& ds_;
    PantallaDuena& p_;
};

bool hayFila(const QString& sql, const std::vector<std::pair<QString, db::Value>>& params)
{
    db::Query q(DatosCAux().IBCBDActual, sql);
    for (const auto& [n, v] : params) q.bind(n, v);
    q.open();
    return !q.isEmpty();
}

}  // namespace

bool ItemSaveChecks::ValidarArt(Dataset& ds, PantallaDuena& p)
{
    const QString codigo = p.texto(QStringLiteral("EdCampo1")).trimmed();
    const QString barra = ds.field(QStringLiteral("CODBARRA")).asString().trimmed();
    const bool nuevo = ds.state() == data::DatasetState::Insert || ds.field(QStringLiteral("MATID")).isNull();
    const db::Value matid = nuevo ? db::Value(-1) : ds.field(QStringLiteral("MATID")).value();
    // the first item other than this one whose code or bar code equals the value
    const auto otro = [&](const QString& valor, QString* columna) {
        db::Query q(DatosCAux().IBCBDActual,
                    QStringLiteral("SELECT FIRST 1 CASE WHEN CODIGO = :V THEN 'CODIGO' ELSE 'CODBARRA' END AS CUAL"
                                   " FROM MATERIAL WHERE (CODIGO = :V OR CODBARRA = :V) AND MATID <> :MATID"));
        q.bind(QStringLiteral("V"), valor).bind(QStringLiteral("MATID"), matid).open();
        if (q.isEmpty()) return false;
        *columna = q.field(QStringLiteral("CUAL")).asString();
        return true;
    };
    const auto enDetalle = [&](const QString& valor) {
        return hayFila(QStringLiteral("SELECT FIRST 1 1 FROM DEMATBARRA WHERE CODBARRA = :V AND MATID <> :MATID"),
                       {{QStringLiteral("V"), valor}, {QStringLiteral("MATID"), matid}});
    };
    QString columna;
    if (otro(codigo, &columna)) {
        avisar(p, columna == QLatin1String("CODIGO")
                                  ? QStringLiteral("Debe asignar otro Código al Artículo porque ya Existe un Artículo con ese Código !!!")
                                  : QStringLiteral("Debe asignar otro Código al Artículo porque ya Existe un Artículo con ese "
                                                   "Código de Barras !!!"),
                           QStringLiteral("EdCampo1"), {});
        return true;
    }
    if (!barra.isEmpty() && otro(barra, &columna)) {
        avisar(p, columna == QLatin1String("CODIGO")
                                  ? QStringLiteral("Debe asignar otro Código de Barras porque ya Existe un Artículo con ese "
                                                   "Código de Artículo !!!")
                                  : QStringLiteral("Debe asignar otro Código de Barras porque ya Existe un Artículo con ese "
                                                   "Código de Barras !!!"),
                           QStringLiteral("EdCodBarras"), kCaracteristicas);
        return true;
    }
    if (enDetalle(codigo)) {
        avisar(p, QStringLiteral("Debe asignar otro Código al Artículo porque ya Existe en el Detalle de Código de "
                                             "Barras de Artículos !!!"),
                           QStringLiteral("EdCampo1"), {});
        return true;
    }
    if (!barra.isEmpty() && enDetalle(barra)) {
        avisar(p, QStringLiteral("Debe asignar otro Código de Barras al Artículo porque ya Existe el Detalle de "
                                             "Código de Barras de Artículos !!!"),
                           QStringLiteral("EdCodBarras"), kCaracteristicas);
        return true;
    }
    return false;
}

ValoresSucursalArticulo ItemSaveChecks::revisar(Dataset& ds, PantallaDuena& p)
{
    Revision r(ds, p);
    ValoresSucursalArticulo v;
    const ValoresEdicionArticulo& antes = DatosI().valoresArticulo;

    // 1-4: flags and taxes, before the code is looked at
    r.texto("CHKUNIDADAUX", si(p.marcado(QStringLiteral("ChkUnidadAux"))));
    if (p.marcado(QStringLiteral("chkIPUU"))) {
        if (ds.field(QStringLiteral("PESO")).asString().trimmed().isEmpty() || ds.field(QStringLiteral("PESO")).asFloat() == 0)
            rechazar(p, QStringLiteral("Debe asignar un Valor al Peso Del Artículo"), QStringLiteral("DBPeso"), kCaracteristicas);
        r.texto("IPUU", QStringLiteral("S"));
    } else {
        r.texto("IPUU", QStringLiteral("N"));
    }
    if (p.marcado(QStringLiteral("ChkICUI"))) {
        const QString porc = SettingsStore::LeeVar(QStringLiteral("GPORCICUI")).trimmed();
        int valor = 0;
        try {
            valor = porc.isEmpty() ? 0 : strToInt(porc);
        } catch (const ConversionError& e) {
            rechazar(p, e.text(), {});
        }
        if (valor < 1) rechazar(p, QStringLiteral("Debe asignar un porcentaje ICUI, en Configuracion Generales."), {});
        r.texto("ICUI", QStringLiteral("S"));
    } else {
        r.texto("ICUI", QStringLiteral("N"));
    }
    r.texto("CHKIMPBASEEXENTA", si(p.marcado(QStringLiteral("ChkImpBaseExent"))));

    // 5-9: identity
    if (r.campo("CODIGO").trimmed().isEmpty())
        rechazar(p, QStringLiteral("Debe asignar un Código al Artículo"), QStringLiteral("EdCampo1"));
    r.texto("SINCRONIZADO", QStringLiteral("N"));
    r.texto("CODBARRA", p.texto(QStringLiteral("EdCodBarras")).replace(QLatin1Char('\''), QStringLiteral("&39&")));
    if (!antes.gmatactual.isEmpty() && antes.gmatactual != r.campo("CODIGO").trimmed() &&
        hayFila(QStringLiteral("SELECT FIRST 1 1 FROM DEMATBARRA WHERE MATID = :MATID"),
                {{QStringLiteral("MATID"), ds.field(QStringLiteral("MATID")).value()}})) {
        ds.field(QStringLiteral("CODIGO")).setValue(antes.gmatactual);
        p.fijarTexto(QStringLiteral("EdCampo1"), antes.gmatactual);
        rechazar(p, QStringLiteral("Artículo con Detalle de Códigos de Barra.\nNo puede cambiar el Código."),
                 QStringLiteral("EdCampo1"));
    }
    if (ValidarArt(ds, p)) data::silentAbort();

    // 10: the update date of the branch row
    const QString fecha = p.texto(QStringLiteral("edFechaAct")).trimmed();
    if (fecha.isEmpty()) {
        v.fechaAct = QDate::currentDate().toString(kFormatoFecha);
        p.fijarTexto(QStringLiteral("edFechaAct"), v.fechaAct);
    } else if (const QDate d = QDate::fromString(fecha, kFormatoFecha); d.isValid()) {
        v.fechaAct = fecha;
    } else {
        rechazar(p, QStringLiteral("Fecha de Actualización no válida"), QStringLiteral("edFechaAct"));
    }

    // 11-18: name and classification
    if (r.campo("DESCRIP").trimmed().isEmpty())
        rechazar(p, QStringLiteral("Debe asignar un Nombre al Artículo"), QStringLiteral("DBNombre"));
    r.clasificacion(QStringLiteral("EdGrupo"), "GRUPMAT", "CODIGO", "GRUPMATID", "GRUPMATID",
                    QStringLiteral("Debe asignar el Grupo del Artículo"), QStringLiteral("El Grupo de Artículo  No. "));
    if (p.texto(QStringLiteral("EdGrupo")).size() != 8)
        rechazar(p, QStringLiteral("El Grupo de Artículo debe ser un Auxiliar"), QStringLiteral("EdGrupo"));
    r.clasificacion(QStringLiteral("EdIva"), "TIPOIVA", "CODIGO", "TIPOIVAID", "TIPOIVAID",
                    QStringLiteral("Debe asignar el Tipo de Iva del Artículo"), QStringLiteral("El Tipo de Iva No. "));
    ds.field(QStringLiteral("PORVIVA"))
        .setValue(RecordWriter::Lockup(r.campo("TIPOIVAID"), QStringLiteral("TIPOIVA"), QStringLiteral("TIPOIVAID"),
                                       QStringLiteral("PORCIVA"))
                      .toDouble());
    r.clasificacion(QStringLiteral("EdLinea"), "LINEAMAT", "CODIGO", "LINEAMATID", "LINEAMATID",
                    QStringLiteral("Debe asignar la Línea del Artículo "), QStringLiteral("La Línea del Artículo  No. "));
    r.clasificacion(QStringLiteral("EdGrupoCont"), "GCMAT", "CODIGO", "GCMATID", "GCMATID",
                    QStringLiteral("Debe asignar el Grupo Contable del Artículo "),
                    QStringLiteral("El Grupo Contable de Artículo  No. "));
    r.clasificacion(QStringLiteral("EdDptoArt"), "DEPTOART", "CODIGO", "DEPTOARTID", "DEPTOARTID",
                    QStringLiteral("Debe asignar el Departamento del Artículo "), QStringLiteral("El Departamento "));
    const int tipo = p.indice(QStringLiteral("CmbTipoMaterial"));
    if (tipo >= 0 && tipo < int(tiposArticulo().size())) r.texto("TIPMAT", tiposArticulo()[std::size_t(tipo)]);
    if (SettingsStore::LeeVar(QStringLiteral("GPRECIOSLOTE")) == QLatin1String("S")) {
        const std::vector<QString> seriales = tiposSerial(GlobalF().gLoteTallaColor);
        const int i = p.indice(QStringLiteral("cmbtiposerial"));
        const QString nuevo = i >= 0 && i < int(seriales.size()) ? seriales[std::size_t(i)] : QString();
        if (r.campo("TIPSERIAL").trimmed().isEmpty()) r.texto("TIPSERIAL", QStringLiteral("N"));
        if (!nuevo.isEmpty() && nuevo != r.campo("TIPSERIAL").trimmed() && !ds.field(QStringLiteral("MATID")).isNull() &&
            hayFila(QStringLiteral("SELECT FIRST 1 1 FROM DEKARDEX WHERE MATID = :MATID"),
                    {{QStringLiteral("MATID"), ds.field(QStringLiteral("MATID")).value()}}))
            rechazar(p, QStringLiteral("Artículo con Movimiento.\nNo puede cambiar el Tipo Serial."),
                     QStringLiteral("cmbtiposerial"));
        if (!nuevo.isEmpty()) r.texto("TIPSERIAL", nuevo);
    }

    // 19-20: stock limits, taxes, prices, discounts, scales, factors, divisors
    r.reescrito(QStringLiteral("EdExisMinima"), QStringLiteral("Existencia mínima no válida"), kInformacion);
    r.reescrito(QStringLiteral("EdExisMaxima"), QStringLiteral("Existencia maxima no válida"), kInformacion);
    r.reescrito(QStringLiteral("edimpuesto"), QStringLiteral("Impuesto Consumo no válido"), kCaracteristicas);
    // the consumption tax percentage goes into a number column: checked like its neighbour
    r.reescrito(QStringLiteral("edporcIco"), QStringLiteral("Porcentaje de Impuesto Consumo no válido"), kCaracteristicas);
    if (!r.campo("INC").isEmpty() && !numeroDeCampo(r.campo("INC")))
        rechazar(p, QStringLiteral("Impuesto INC no Válido"), QStringLiteral("DBINC"), kCaracteristicas);
    r.texto("SOLOINC", si(p.marcado(QStringLiteral("ChkSoloINC"))));
    r.texto("INCASUMIDO", si(p.marcado(QStringLiteral("ChkINCAsumido"))));
    v.porCosInd = r.aparte(QStringLiteral("EdCosIndFab"),
                           QStringLiteral("Porcentaje de Costo Indirecto de Fabricación no válido"), kInformacion, false);
    const QString precio = QStringLiteral("Precio del artículo no válido");
    for (int n = 1; n <= 5; ++n) r.reescrito(QStringLiteral("EdPrecio%1").arg(n), precio, kPrecios);
    for (int n = 1; n <= 5; ++n) r.reescrito(QStringLiteral("EdPrecioM%1").arg(n), precio, kPrecios);
    for (int n = 1; n <= 5; ++n)
        r.reescrito(QStringLiteral("EdDescuento%1").arg(n), QStringLiteral("Descuento del artículo no válido"), kPrecios);
    for (int n = 1; n <= 5; ++n)
        r.reescrito(QStringLiteral("EdEscalaMin%1").arg(n), QStringLiteral("Escala mínima del artículo no válido"), kPrecios);
    for (int n = 1; n <= 5; ++n)
        v.factor[std::size_t(n - 1)] =
            r.aparte(QStringLiteral("EdFactor%1").arg(n), QStringLiteral("Factor del artículo no válido"), kPrecios, true);
    for (int n = 1; n <= 5; ++n)
        v.divisor[std::size_t(n - 1)] =
            r.aparte(QStringLiteral("EdDivisor%1").arg(n), QStringLiteral("Divisor del artículo no válido"), kPrecios, true);
    r.reescrito(QStringLiteral("edPreciominD"), QStringLiteral("Precio mínimo al detal del artículo no válido"), kPrecios);
    r.reescrito(QStringLiteral("edPreciominM"), QStringLiteral("Precio mínimo al mayor del artículo no válido"), kPrecios);

    // 21: factors and costs
    if (ds.field(QStringLiteral("FACTOR")).asFloat() == 0) ds.field(QStringLiteral("FACTOR")).setValue(1.0);
    if (p.texto(QStringLiteral("EdFactor")).isEmpty()) p.fijarTexto(QStringLiteral("EdFactor"), QStringLiteral("0"));
    v.cosInforma = r.aparte(QStringLiteral("Edcosinforma"), QStringLiteral("Costo informativo no válido!"), kPrecios, true)
                       .value_or(0);
    v.costoUnit =
        r.aparte(QStringLiteral("Edcostounit"), QStringLiteral("Costo unitario no válido!"), kPrecios, true).value_or(0);

    // 22: codes of lists, and the maximum discount, a number column checked like the others
    const auto codigoDeLista = [&](const char* lista, const char* campo, const std::vector<QString>& codigos) {
        const int i = p.indice(QString::fromLatin1(lista));
        if (i >= 0 && i < int(codigos.size())) ds.field(QString::fromLatin1(campo)).setValue(codigos[std::size_t(i)]);
    };
    codigoDeLista("cmbCanal", "CANAL", {QString(), QStringLiteral("COM"), QStringLiteral("INS")});
    codigoDeLista("cmbUnidMed", "UNIDMEDIC",
                  {QString(), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    codigoDeLista("CmbResMinAg", "RES162", {QString(), QStringLiteral("AGR"), QStringLiteral("PEC")});
    r.reescrito(QStringLiteral("EdDescMax"), QStringLiteral("Descuento máximo no válido"), kPrecios);

    // 23-25: brand, optional classifications, benefit
    r.clasificacion(QStringLiteral("edmarca"), "MARCAART", "CODIGO", "MARCAARTID", "MARCAARTID",
                    QStringLiteral("Debe asignar Marca del Artículo "), QStringLiteral("Marca de Artículo  No. "));
    r.clasificacion(QStringLiteral("EdMedida"), "MEDIDA", "CODMEDIDA", "MEDIDAID", "MEDIDAID", {},
                    QStringLiteral("Medida de Artículo  No. "));
    r.clasificacion(QStringLiteral("Edcolor"), "COLOR", "CODCOLOR", "COLORID", "COLORID", {},
                    QStringLiteral("Color de Artículo  No. "));
    r.clasificacion(QStringLiteral("EdSubAran"), "CODCP", "CODIGO", "CODCPID", "CODCPID", {},
                    QStringLiteral("Subpartida Aranceraria de Artículo  No. "));
    r.clasificacion(QStringLiteral("EdUnidad"), "CODIGOSUNIDADES", "CODIGO", "CODUNIDADID", "CODUNIDADID", {},
                    QStringLiteral("Código Unidad de Artículo  No. "));
    r.clasificacion(QStringLiteral("EdUnidadM"), "CODIGOSUNIDADES", "CODIGO", "CODUNIDADID", "CODUNIDADMAYID", {},
                    QStringLiteral("Código Unidad de Artículo No. "));
    r.clasificacion(QStringLiteral("EdTipoBien"), "TIPOBIEN", "CODIGO", "TIPOBIENID", "TIPOBIENID", {},
                    QStringLiteral("Tipo de Bien de Artículo  No. "));
    r.clasificacion(QStringLiteral("EdBienServicio"), "CODIGOBIENSERVICIO", "CODIGO", "CODIGOBIENSERVICIOID",
                    "CODIGOBIENSERVICIOID", {}, QStringLiteral("Código de Bienes y Servicios del Artículo  No. "));
    codigoDeLista("CmbConBen", "CONBEN", {QStringLiteral("S"), QStringLiteral("C")});
    return v;
}

}  // namespace qor
