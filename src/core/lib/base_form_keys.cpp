#include "core/lib/base_form_keys.h"

namespace qor {

namespace teclas {

namespace {

// F5 to F8: search choices 1 to 4.
void busquedas(KeyMap& m)
{
    m.set(Qt::Key_F5, accion::Busqueda1);
    m.set(Qt::Key_F6, accion::Busqueda2);
    m.set(Qt::Key_F7, accion::Busqueda3);
    m.set(Qt::Key_F8, accion::Busqueda4);
}

void busquedasDe(KeyMap& m)
{
    m.set(Qt::Key_F5, accion::Busqueda1De);
    m.set(Qt::Key_F6, accion::Busqueda2De);
    m.set(Qt::Key_F7, accion::Busqueda3De);
    m.set(Qt::Key_F8, accion::Busqueda4De);
}

}  // namespace

KeyMap listaMaestra()
{
    return {{Qt::Key_Return, accion::Detalle}, {Qt::Key_Enter, accion::Detalle}, {Qt::Key_Escape, accion::Cerrar}};
}

KeyMap comunesMaestra()
{
    KeyMap m = comunesMaestraMD();
    m.set(Qt::Key_F4, accion::SiguientePeriodo);
    m.set(Qt::Key_Tab, accion::Exportar);
    return m;
}

KeyMap fichaMaestra()
{
    return {{Qt::Key_Left, accion::Anterior},
            {Qt::Key_Up, accion::Primero},
            {Qt::Key_Right, accion::Siguiente},
            {Qt::Key_Down, accion::Ultimo}};
}

KeyMap camposFicha()
{
    return {{Qt::Key_Return, accion::SiguienteCampo},
            {Qt::Key_Enter, accion::SiguienteCampo},
            {Qt::Key_Escape, accion::Cancelar},
            {Qt::Key_F11, accion::Guardar}};
}

KeyMap listaMaestraMD()
{
    return {{Qt::Key_Return, accion::Detalle}, {Qt::Key_Enter, accion::Detalle}};
}

KeyMap comunesMaestraMD()
{
    KeyMap m{{Qt::Key_F9, accion::Editar},
             {Qt::Key_F12, accion::Refrescar},
             {Qt::Key_F4, accion::AlternarPeriodo},
             {Qt::Key_Insert, accion::Insertar},
             {Qt::Key_Delete, accion::Eliminar}};
    busquedas(m);
    return m;
}

KeyMap grillaDetalle()
{
    return {{Qt::Key_Return, accion::DetalleDe},
            {Qt::Key_Enter, accion::DetalleDe},
            {Qt::Key_Escape, accion::BuscarEncabezado},
            {Qt::Key_J, accion::BusquedaAnterior, Qt::ControlModifier},
            {Qt::Key_K, accion::BusquedaSiguiente, Qt::ControlModifier}};
}

KeyMap comunesDetalle()
{
    KeyMap m{{Qt::Key_F9, accion::EditarDe}, {Qt::Key_Insert, accion::InsertarDe}, {Qt::Key_Delete, accion::EliminarDe}};
    busquedasDe(m);
    return m;
}

KeyMap fichaDetalle()
{
    return {{Qt::Key_Left, accion::AnteriorDe},
            {Qt::Key_Up, accion::PrimeroDe},
            {Qt::Key_Right, accion::SiguienteDe},
            {Qt::Key_Down, accion::UltimoDe}};
}

KeyMap camposDetalle()
{
    return {{Qt::Key_Return, accion::SiguienteCampo},
            {Qt::Key_Enter, accion::SiguienteCampo},
            {Qt::Key_Escape, accion::CancelarDe},
            {Qt::Key_F11, accion::GuardarDe}};
}

KeyMap listaSelector()
{
    return {{Qt::Key_Escape, accion::Cerrar}};
}

KeyMap comunesSelector()
{
    KeyMap m{{Qt::Key_Return, accion::Exportar}, {Qt::Key_Enter, accion::Exportar}, {Qt::Key_Tab, accion::Exportar}};
    busquedas(m);
    return m;
}

KeyMap comunesTablaScript()
{
    KeyMap m{{Qt::Key_Escape, accion::Cerrar},
             {Qt::Key_F9, accion::Editar},
             {Qt::Key_Return, accion::Editar},
             {Qt::Key_Enter, accion::Editar},
             {Qt::Key_Insert, accion::Insertar},
             {Qt::Key_Delete, accion::Eliminar},
             {Qt::Key_Tab, accion::Exportar}};
    busquedas(m);
    return m;
}

}  // namespace teclas

}  // namespace qor
