// The selection lists without their forms: what each form of Seleccionar hands to the
// selection form and the picker protocol around it.

#include <gtest/gtest.h>

#include "core/services/selection_lists.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/db_error.h"
#include "support/test_env.h"

using namespace qor;
using data::FieldType;

namespace {

// Stands for the forms: keeps what it was shown and answers as the user would.
class FormasGrabadas : public SelectionForms {
public:
    void mostrarSeleccion(const ListaSeleccion& lista) override
    {
        vistas.push_back(lista);
        exportaAlMostrar = GlobalC().gexporta;
        if (responder) GlobalC().gexporta = lista.tabla->field(lista.columnas.at(0).campo).asString();
    }
    void mostrarCuentasTercero(const ListaSeleccion& lista) override { vistas.push_back(lista); }

    std::vector<ListaSeleccion> vistas;
    QString exportaAlMostrar;
    bool responder = true;
};

class SelectionListsTest : public test::DbTest {
protected:
    void SetUp() override { openStandardDatabases(); }

    std::shared_ptr<FormasGrabadas> formas = std::make_shared<FormasGrabadas>();
    struct Instalar {
        explicit Instalar(std::shared_ptr<SelectionForms> f) : antes(setSelectionForms(std::move(f))) {}
        ~Instalar() { setSelectionForms(antes); }
        std::shared_ptr<SelectionForms> antes;
    } instalar{formas};
};

QStringList campos(const ListaSeleccion& l)
{
    QStringList c;
    for (const ColumnaSeleccion& col : l.columnas) c << col.campo;
    return c;
}

}  // namespace

TEST_F(SelectionListsTest, TheListOverATableReadsItsColumnsAndAnswersTheFirst)
{
    TGlobalC& g = GlobalC();
    g.gexporta = "viejo";
    SelectionLists::Seleccionar("tipocompr", "Comprobantes", "codcomp", "nombre", "", "Código", "Nombre", "");
    ASSERT_EQ(formas->vistas.size(), 1u);
    EXPECT_EQ(formas->exportaAlMostrar, "");  // the list over a table empties the answer first
    const ListaSeleccion& l = formas->vistas[0];
    EXPECT_EQ(l.tabla, &DatosCAux().QSeleccion);
    EXPECT_EQ(l.titulo, "Comprobantes");
    EXPECT_EQ(campos(l), QStringList({"codcomp", "nombre"}));  // an empty name ends the columns
    EXPECT_EQ(DatosCAux().QSeleccion.fieldCount(), 2);
    EXPECT_FALSE(g.gexporta.isEmpty());
    EXPECT_EQ(g.gexporta, DatosCAux().QSeleccion.field("CODCOMP").asString());

    // names that are not the table's never reach a statement
    EXPECT_THROW(SelectionLists::Seleccionar("NOEXISTE", "x", "CODIGO", "", "", "Código", "", ""), db::DbError);
    EXPECT_THROW(
        SelectionLists::Seleccionar("TIPOCOMPR", "x", "CODCOMP", "NOMBRE FROM TIPOCOMPR; --", "", "a", "b", ""),
        db::DbError);
    EXPECT_EQ(formas->vistas.size(), 1u);
}

TEST_F(SelectionListsTest, AmountsAndCountsOfTheFirstPositionsShowThousands)
{
    data::MemTable t;
    t.addField({.name = "ID", .type = FieldType::Integer, .displayFormat = "0000"});
    for (const char* n : {"VALOR", "CANT", "PRECIO", "F5", "F6", "F7", "F8", "F9"})
        t.addField({.name = n, .type = QByteArray(n) == "CANT" ? FieldType::Integer
                                      : QByteArray(n) == "PRECIO" ? FieldType::BCD
                                                                  : FieldType::Float});
    t.addField({.name = "NOMBRE", .type = FieldType::String, .size = 20});
    t.open();
    t.append();
    t.field("ID").setValue(7);
    t.post();

    SelectionLists::Seleccionar(t, "Lista", "ID", "VALOR", "", "Id", "Valor", "");
    auto formato = [&](const char* campo) { return t.field(campo).displayFormat(); };
    EXPECT_EQ(formato("ID"), "0000");  // the first position keeps its own format
    EXPECT_EQ(formato("VALOR"), "###,###,###,##0.00");
    EXPECT_EQ(formato("CANT"), "###,###,###,##0");
    EXPECT_EQ(formato("PRECIO"), "###,###,###,##0.00");
    EXPECT_EQ(formato("F5"), "");  // the three-column form formats positions 2 to 4
    t.edit();
    t.field("VALOR").setValue(1234567.5);
    t.post();
    EXPECT_EQ(t.field("VALOR").displayText(), "1,234,567.50");

    // more than five columns: the seven-column form, positions 2 to 8
    SelectionLists::Seleccionar(t, "Lista",
                                {{"ID", "Id", 40},
                                 {"VALOR", "Valor", 80},
                                 {"CANT", "Cant", 0},
                                 {"PRECIO", "P", 0},
                                 {"F5", "5", 0},
                                 {"F6", "6", 0},
                                 {"F7", "7", 0},
                                 {"F8", "8", 0}});
    EXPECT_EQ(formato("F8"), "###,###,###,##0.00");
    EXPECT_EQ(formato("F9"), "");
    EXPECT_EQ(formas->vistas.back().columnas.size(), 7u);  // seven columns at most
    EXPECT_EQ(formas->vistas.back().columnas[0].ancho, 40);
}

TEST_F(SelectionListsTest, ThePickerProtocolReturnsTheAnswerAndLeavesNothingBehind)
{
    data::MemTable t;
    t.addField({.name = "CODIGO", .type = FieldType::String, .size = 5});
    t.open();
    t.append();
    t.field("CODIGO").setValue("A1");
    t.post();
    TGlobalC& g = GlobalC();
    g.gexporta = "de antes";
    EXPECT_EQ(SelectionLists::SeleccionarCodigo(t, "Lista", {{"CODIGO", "Código"}}), std::optional<QString>("A1"));
    EXPECT_EQ(formas->exportaAlMostrar, "");
    EXPECT_EQ(g.gexporta, "");
    formas->responder = false;  // closed without choosing
    EXPECT_EQ(SelectionLists::SeleccionarCodigo(t, "Lista", {{"CODIGO", "Código"}}), std::nullopt);
    EXPECT_EQ(g.gexporta, "");
}
