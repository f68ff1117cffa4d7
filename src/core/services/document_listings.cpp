#include "core/services/document_listings.h"

#include <QHash>

#include "core/services/permissions.h"
#include "core/session/global_c.h"

namespace qor {

namespace {

QHash<QString, ListadoDocumentos>& listados()
{
    static QHash<QString, ListadoDocumentos> l;
    return l;
}

void agregar(db::SqlCondition& a, const db::SqlCondition& b)
{
    a.text += b.text;
    a.params.insert(a.params.end(), b.params.begin(), b.params.end());
}

}  // namespace

void ListadosDocumentos::registrar(const QString& clase, ListadoDocumentos listado)
{
    listados().insert(clase, std::move(listado));
}

void ListadosDocumentos::quitar(const QString& clase)
{
    listados().remove(clase);
}

const ListadoDocumentos* ListadosDocumentos::de(const QString& clase)
{
    const auto it = listados().constFind(clase);
    return it == listados().cend() ? nullptr : &*it;
}

db::SqlCondition ListadosDocumentos::sentencia(const ListadoDocumentos& listado, const FiltroDocumentos& filtro)
{
    db::SqlCondition s;
    s.text = QStringLiteral("SELECT ");
    if (listado.primeras > 0) s.text += QStringLiteral("FIRST %1 ").arg(listado.primeras);
    s.text += listado.columnas + QLatin1Char(' ') + listado.origen;
    agregar(s, filtro.gfilper);
    agregar(s, filtro.gfilperp);
    s.text += listado.orden;
    return s;
}

FiltroDocumentos ListadosDocumentos::porDocumento(const QString& codcomp, bool periodoAparte, const QString& alias,
                                                  bool conPrefijos)
{
    const TGlobalC& g = GlobalC();
    const QString a = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    FiltroDocumentos f;
    f.gfilper.text = QStringLiteral(" %1SUCID=").arg(a) + f.gfilper.add(QStringLiteral("SUCID"), g.gsucursal);
    if (!codcomp.isEmpty())
        f.gfilper.text += QStringLiteral(" and %1CODCOMP=").arg(a) + f.gfilper.add(QStringLiteral("CODCOMP"), codcomp);
    db::SqlCondition& periodo = periodoAparte ? f.gfilperp : f.gfilper;
    periodo.text += QStringLiteral(" and %1PERIODO=").arg(a) + periodo.add(QStringLiteral("PERIODO"), g.gperiodo);
    if (conPrefijos) agregar(f.gfilper, Permissions::getFiltroPrefPredeter(alias));
    return f;
}

}  // namespace qor
