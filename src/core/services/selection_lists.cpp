#include "core/services/selection_lists.h"

#include "core/services/record_writer.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/catalog.h"
#include "platform/ui/installed_service.h"

namespace qor {

namespace {

using InstalledForms = ui::InstalledService<SelectionForms, NoSelectionForms>;

std::vector<ColumnaSeleccion> tresColumnas(const QString& campo1, const QString& campo2, const QString& campo3,
                                           const QString& nombre1, const QString& nombre2, const QString& nombre3)
{
    return {{campo1, nombre1, 0}, {campo2, nombre2, 0}, {campo3, nombre3, 0}};
}

}  // namespace

SelectionForms& selectionForms()
{
    return InstalledForms::get();
}

std::shared_ptr<SelectionForms> setSelectionForms(std::shared_ptr<SelectionForms> forms)
{
    return InstalledForms::install(std::move(forms));
}

std::optional<QString> respuestaSelector(const std::function<void()>& mostrar)
{
    TGlobalC& g = GlobalC();
    g.gexporta.clear();
    mostrar();
    const QString respuesta = g.gexporta;
    g.gexporta.clear();
    if (respuesta.isEmpty()) return std::nullopt;
    return respuesta;
}

SelectionLists::SelectionLists() = default;

void SelectionLists::formatosDeLista(data::Dataset& tabla, int hasta)
{
    if (!tabla.active()) return;
    for (int i = 1; i < hasta && i < tabla.fieldCount(); ++i) {
        switch (tabla.fieldDef(i).type) {
        case data::FieldType::Float:
        case data::FieldType::BCD: tabla.fieldDefRef(i).displayFormat = QStringLiteral("###,###,###,##0.00"); break;
        case data::FieldType::Integer:
        case data::FieldType::LargeInt: tabla.fieldDefRef(i).displayFormat = QStringLiteral("###,###,###,##0"); break;
        default: break;
        }
    }
}

void SelectionLists::mostrar(ListaSeleccion lista, int formatosHasta)
{
    formatosDeLista(*lista.tabla, formatosHasta);
    // an empty field name ends the list of columns
    for (std::size_t i = 0; i < lista.columnas.size(); ++i) {
        if (lista.columnas[i].campo.trimmed().isEmpty()) {
            lista.columnas.resize(i);
            break;
        }
    }
    if (lista.columnas.size() > 7) lista.columnas.resize(7);
    selectionForms().mostrarSeleccion(lista);
}

void SelectionLists::Seleccionar(data::Dataset& tabla, const QString& titulo, const QString& campo1,
                                 const QString& campo2, const QString& campo3, const QString& nombre1,
                                 const QString& nombre2, const QString& nombre3)
{
    mostrar({&tabla, titulo, tresColumnas(campo1, campo2, campo3, nombre1, nombre2, nombre3)}, 4);
}

void SelectionLists::Seleccionar(data::Dataset& tabla, const QString& titulo, const QString& campo1,
                                 const QString& campo2, const QString& campo3, const QString& nombre1,
                                 const QString& nombre2, const QString& nombre3, int alturaFuente)
{
    ListaSeleccion lista{&tabla, titulo, tresColumnas(campo1, campo2, campo3, nombre1, nombre2, nombre3)};
    lista.alturaFuente = alturaFuente;
    mostrar(lista, 4);
}

void SelectionLists::Seleccionar(const QString& tabla, const QString& titulo, const QString& campo1,
                                 const QString& campo2, const QString& campo3, const QString& nombre1,
                                 const QString& nombre2, const QString& nombre3)
{
    GlobalC().gexporta.clear();
    db::Connection& c = DatosCAux().IBCBDActual;
    db::Catalog catalogo(c);
    QStringList columnas{catalogo.checkedColumn(tabla, campo1)};
    for (const QString& campo : {campo2, campo3})
        if (!campo.trimmed().isEmpty()) columnas << catalogo.checkedColumn(tabla, campo.trimmed());
    data::Dataset& seleccion = DatosCAux().QSeleccion;
    seleccion.close();
    seleccion.clearParams();
    seleccion.setConnection(&c);
    seleccion.setSql(QStringLiteral("SELECT %1 FROM %2").arg(columnas.join(QLatin1Char(',')), catalogo.checkedTable(tabla)));
    seleccion.open();
    Seleccionar(seleccion, titulo, campo1, campo2, campo3, nombre1, nombre2, nombre3);
}

void SelectionLists::Seleccionar(data::Dataset& tabla, const QString& titulo,
                                 const std::vector<ColumnaSeleccion>& columnas)
{
    mostrar({&tabla, titulo, columnas}, columnas.size() > 5 ? 8 : 6);
}

void SelectionLists::SeleccionarTer(data::Dataset& consulta, const QString& titulo,
                                    const std::vector<ColumnaSeleccion>& columnas, int terid)
{
    formatosDeLista(consulta, 8);
    ListaSeleccion lista{&consulta, titulo, columnas};
    lista.terid = terid;
    selectionForms().mostrarCuentasTercero(lista);
}

std::optional<QString> SelectionLists::SeleccionarCodigo(data::Dataset& tabla, const QString& titulo,
                                                         const std::vector<ColumnaSeleccion>& columnas)
{
    return respuestaSelector([&] { Seleccionar(tabla, titulo, columnas); });
}

}  // namespace qor
