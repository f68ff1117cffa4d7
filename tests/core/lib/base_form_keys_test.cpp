// The keyboard maps of the base forms as data: what each key does where, and a screen's
// change of one row.

#include <gtest/gtest.h>

#include "core/lib/base_form_keys.h"

using namespace qor;

TEST(BaseFormKeys, CataloguesDocumentsAndPickersDifferOnlyWhereTheyShould)
{
    struct Caso {
        KeyMap mapa;
        int tecla;
        Qt::KeyboardModifiers mod;
        QString accion;
    };
    const Caso casos[] = {
        {teclas::listaMaestra(), Qt::Key_Escape, {}, accion::Cerrar},
        {teclas::listaMaestraMD(), Qt::Key_Escape, {}, {}},  // a document screen does not close
        {teclas::listaMaestra(), Qt::Key_Enter, Qt::KeypadModifier, accion::Detalle},
        {teclas::comunesMaestra(), Qt::Key_Tab, {}, accion::Exportar},
        {teclas::comunesMaestraMD(), Qt::Key_Tab, {}, {}},  // nor answers a picker
        {teclas::comunesMaestra(), Qt::Key_F4, {}, accion::SiguientePeriodo},
        {teclas::comunesMaestraMD(), Qt::Key_F4, {}, accion::AlternarPeriodo},
        {teclas::comunesMaestra(), Qt::Key_F8, {}, accion::Busqueda4},
        {teclas::fichaMaestra(), Qt::Key_Up, {}, accion::Primero},
        {teclas::grillaDetalle(), Qt::Key_K, Qt::ControlModifier, accion::BusquedaSiguiente},
        {teclas::grillaDetalle(), Qt::Key_K, {}, {}},
        {teclas::comunesDetalle(), Qt::Key_F12, {}, {}},  // F12 has no meaning on the lines
        {teclas::comunesSelector(), Qt::Key_Return, {}, accion::Exportar},
        {teclas::comunesTablaScript(), Qt::Key_Return, {}, accion::Editar},
    };
    for (const Caso& c : casos) EXPECT_EQ(c.mapa.action(c.tecla, c.mod), c.accion) << c.tecla;

    KeyMap m = teclas::comunesMaestra();
    m.set(Qt::Key_F2, "BuscarTercero");
    m.remove(Qt::Key_Tab);
    m.set(Qt::Key_F9, "EditarEspecial");
    EXPECT_EQ(m.action(Qt::Key_F2), "BuscarTercero");
    EXPECT_FALSE(m.contains(Qt::Key_Tab));
    EXPECT_EQ(m.action(Qt::Key_F9), "EditarEspecial");
    EXPECT_EQ(teclas::comunesMaestra().action(Qt::Key_F9), accion::Editar);  // every form copies its maps
}
