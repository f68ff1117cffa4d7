#include "items/item_change_log.h"

#include <array>
#include <cmath>

#include "core/lib/lib_rounding.h"
#include "core/services/owning_screen.h"
#include "core/services/record_writer.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "items/api/item_edit_values.h"
#include "items/item_prices.h"
#include "platform/data/dataset.h"
#include "platform/db/query.h"

namespace qor {

namespace {

// A number as the log writes it: its shortest form, no separators ("5", "7.5").
QString corto(double v)
{
    return QString::number(v, 'g', 15);
}

// Two texts of numbers are the same value when they read the same to two decimals; texts
// that are no numbers are compared trimmed.
bool mismoValor(const QString& a, const QString& b)
{
    const std::optional<double> x = numeroDeCampo(a), y = numeroDeCampo(b);
    if (x && y) return LibRounding::montosIguales(*x, *y);
    return a.trimmed() == b.trimmed();
}

// What the branch row of the current branch holds.
struct FilaSucursal {
    bool hay = false;
    QString inactivo;
    std::array<double, 5> descuento{};
    double dctomax = 0;
};

FilaSucursal filaSucursal(int matid, db::Transaction* tr)
{
    db::Query q(DatosCAux().IBCBDActual,
                QStringLiteral("SELECT INACTIVO, DESCUENTO1, DESCUENTO2, DESCUENTO3, DESCUENTO4, DESCUENTO5, DCTOMAX"
                               " FROM MATERIALSUC WHERE MATID = :MATID AND SUCID = :SUCID"),
                tr);
    q.bind(QStringLiteral("MATID"), matid).bind(QStringLiteral("SUCID"), GlobalC().gsucursal).open();
    FilaSucursal f;
    if (q.isEmpty()) return f;
    f.hay = true;
    f.inactivo = q.field(QStringLiteral("INACTIVO")).asString().trimmed();
    for (int n = 0; n < 5; ++n) f.descuento[std::size_t(n)] = q.field(QStringLiteral("DESCUENTO%1").arg(n + 1)).asFloat();
    f.dctomax = q.field(QStringLiteral("DCTOMAX")).asFloat();
    return f;
}

}  // namespace

void ItemChangeLog::tomarAntes(data::Dataset& ds, ValoresEdicionArticulo& a)
{
    const auto texto = [&](const char* c) { return ds.field(QString::fromLatin1(c)).asString().trimmed(); };
    a.gunidad = texto("UNIDAD");
    a.gunimay = texto("UNIMAY");
    a.ggrupoart = RecordWriter::Lockup(texto("GRUPMATID"), QStringLiteral("GRUPMAT"), QStringLiteral("GRUPMATID"),
                                       QStringLiteral("CODIGO"))
                      .trimmed();
    a.gtipomat = texto("TIPMAT");
    a.gfactor = std::llround(ds.field(QStringLiteral("FACTOR")).asFloat());
    a.gfactorgbl = std::llround(ds.field(QStringLiteral("FACTORGLB")).asFloat());
    a.ggrupocont = texto("GCMATID");
    a.gcodigobarr = texto("CODBARRA");
    a.giva = RecordWriter::Lockup(texto("TIPOIVAID"), QStringLiteral("TIPOIVA"), QStringLiteral("TIPOIVAID"),
                                  QStringLiteral("CODIGO"))
                 .trimmed();
    a.ginactivo.clear();
    a.gdescuento = {};
    a.gdctomax = 0;
    if (ds.field(QStringLiteral("MATID")).isNull()) return;
    const FilaSucursal f = filaSucursal(ds.field(QStringLiteral("MATID")).asInteger(), nullptr);
    a.ginactivo = f.inactivo;
    a.gdescuento = f.descuento;
    a.gdctomax = f.dctomax;
}

QStringList ItemChangeLog::lineas(data::Dataset& ds, PantallaDuena& p, const ValoresEdicionArticulo& a,
                                  db::Transaction& tr)
{
    QStringList l;
    const auto campo = [&](const char* c) { return ds.field(QString::fromLatin1(c)).asString().trimmed(); };
    const QString viejo = a.gcodmat.trimmed();
    const QString codigo = campo("CODIGO");
    const auto cambio = [&](const QString& texto, const QString& antes, const QString& despues) {
        if (antes.trimmed() != despues.trimmed())
            l << texto + QStringLiteral(" de ") + antes.trimmed() + QStringLiteral(" a ") + despues.trimmed();
    };
    cambio(QStringLiteral("Cambia Unidad Detal Art. ") + codigo, a.gunidad, campo("UNIDAD"));
    cambio(QStringLiteral("Cambia Unidad Mayor Art. ") + codigo, a.gunimay, campo("UNIMAY"));
    if (viejo != codigo) l << QStringLiteral("Cambia Código de Articulo de ") + viejo + QStringLiteral(" a ") + codigo;
    if (a.gnommat.trimmed() != campo("DESCRIP"))
        l << (QStringLiteral("Cambia Nombre Articulo ") + a.gnommat.trimmed() + QStringLiteral(" a ") + campo("DESCRIP"))
                 .left(120);
    const auto numero = [&](const QString& texto, const QString& antes, const QString& despues) {
        if (!mismoValor(antes, despues))
            l << texto + viejo + QStringLiteral(" de ") + antes.trimmed() + QStringLiteral(" a ") + despues.trimmed();
    };
    for (int n = 1; n <= 5; ++n) {
        numero(QStringLiteral("Cambia Precio%1  del Articulo: ").arg(n), a.gprecio[std::size_t(n - 1)],
               p.texto(QStringLiteral("EdPrecio%1").arg(n)));
        numero(QStringLiteral("Cambia PrecioM%1 del Articulo: ").arg(n), a.gprecioM[std::size_t(n - 1)],
               p.texto(QStringLiteral("EdPrecioM%1").arg(n)));
    }
    numero(QStringLiteral("Cambia Existencia Minima del Articulo: "), a.gexistmin, p.texto(QStringLiteral("EdExisMinima")));
    numero(QStringLiteral("Cambia Existencia Máxima del Articulo: "), a.gexistmax, p.texto(QStringLiteral("EdExisMaxima")));
    cambio(QStringLiteral("Cambia Grupo del Articulo: ") + viejo, a.ggrupoart, p.texto(QStringLiteral("EdGrupo")));
    cambio(QStringLiteral("Cambia Tipo de Material: ") + viejo, a.gtipomat, campo("TIPMAT"));
    if (a.gfactor != std::llround(ds.field(QStringLiteral("FACTOR")).asFloat()))
        l << QStringLiteral("Cambia factor del Artículo: %1 de %2 a %3").arg(viejo).arg(a.gfactor).arg(campo("FACTOR"));
    if (a.gfactorgbl != std::llround(ds.field(QStringLiteral("FACTORGLB")).asFloat()))
        l << QStringLiteral("Cambia factor global del Artículo: %1 de %2 a %3").arg(viejo).arg(a.gfactorgbl).arg(campo("FACTORGLB"));
    if (a.ggrupocont != campo("GCMATID")) {
        const auto codigoGc = [](const QString& id) {
            return RecordWriter::Lockup(id, QStringLiteral("GCMAT"), QStringLiteral("GCMATID"), QStringLiteral("CODIGO"))
                .trimmed();
        };
        l << QStringLiteral("Cambia Grupo Contable del Artículo: ") + viejo + QStringLiteral(" de ") +
                 codigoGc(a.ggrupocont) + QStringLiteral(" a ") + codigoGc(campo("GCMATID"));
    }
    cambio(QStringLiteral("Cambia Código de barras del Artículo: ") + viejo, a.gcodigobarr, campo("CODBARRA"));

    // what the branch row holds now
    const FilaSucursal f = filaSucursal(ds.field(QStringLiteral("MATID")).asInteger(), &tr);
    if (f.hay) {
        const bool inactivoAntes = a.ginactivo == QLatin1String("S");
        const bool inactivo = f.inactivo == QLatin1String("S");
        if (inactivo != inactivoAntes)
            l << QStringLiteral("Cambia Estado del Artículo: ") + viejo +
                     (p.marcado(QStringLiteral("CkInactivo")) ? QStringLiteral(" de activo a inactivo")
                                                             : QStringLiteral(" de inactivo a activo"));
        for (int n = 1; n <= 5; ++n) {
            const double antes = a.gdescuento[std::size_t(n - 1)];
            const double ahora = f.descuento[std::size_t(n - 1)];
            if (!LibRounding::montosIguales(antes, ahora))
                l << QStringLiteral("Cambia descuento%1 del Artículo: %2 de %3 a %4").arg(n).arg(viejo, corto(antes), corto(ahora));
        }
    }
    cambio(QStringLiteral("Cambia Iva del Articulo: ") + viejo, a.giva, p.texto(QStringLiteral("EdIva")));
    if (f.hay && !LibRounding::montosIguales(a.gdctomax, f.dctomax))
        l << QStringLiteral("Cambia Descuento máximo del Articulo: ") + viejo + QStringLiteral(" de ") + corto(a.gdctomax) +
                 QStringLiteral(" a ") + p.texto(QStringLiteral("EdDescMax")).trimmed();
    return l;
}

}  // namespace qor
