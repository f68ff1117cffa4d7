#pragma once
// Inside the save checks of a third party: what every step reaches (the row, the
// controls, the mode, what the chain prepared so far) and the steps themselves, grouped
// by the file that holds them. A step that refuses throws; the chain turns that into its
// answer.

#include <QString>
#include <map>

#include "parties/third_party_save_checks.h"
#include "platform/db/value.h"

namespace qor::guardado_tercero {

// The tabs of the screen, by their names.
inline const QString kGenerales = QStringLiteral("Pagina1");
inline const QString kAdicionales = QStringLiteral("Pagina2");
inline const QString kContabilidad = QStringLiteral("PagCont");
inline const QString kFacturacion = QStringLiteral("PagFact");
inline const QString kCartera = QStringLiteral("PagCart");
inline const QString kInternet = QStringLiteral("pagInternet");
inline const QString kTransporte = QStringLiteral("pagTransporte");
inline const QString kMercadeo = QStringLiteral("PagMerca");
inline const QString kServPublicos = QStringLiteral("PagServPub");
inline const QString kCabecera;  // the header above the tabs, or no field at all

// A refusal on its way out of the chain.
struct Rechazado {
    RechazoTercero rechazo;
};

class Contexto {
public:
    Contexto(const EntradaGuardadoTercero& entrada, ResultadoGuardadoTercero& resultado);

    // A control's text as typed, and whether it is empty once trimmed.
    QString texto(const QString& control) const { return controles_.texto(control); }
    bool vacio(const QString& control) const { return texto(control).trimmed().isEmpty(); }
    bool marcado(const QString& control) const { return controles_.marcado(control); }
    int posicion(const QString& control) const { return controles_.posicion(control); }
    // "S" when the box is ticked, else "N".
    QString sn(const QString& control) const;

    bool portal() const { return modo_ == ModoCiudades::Portal; }
    const QString& usuario() const { return usuario_; }
    // A switch setting, read now: on only when it is exactly "S".
    static bool activo(const QString& clave);

    // The row: a column's text, and writing a column (remembered as written).
    QString columna(const QString& nombre) const;
    void escribir(const QString& nombre, const db::Value& valor);
    // A value for the companion rows; prepared(nombre) reads one back.
    void preparar(const QString& nombre, const db::Value& valor) { preparados_[nombre] = valor; }
    const db::Value& preparado(const QString& nombre) const;
    std::map<QString, db::Value>& preparados() { return preparados_; }
    // The text a control shows from now on.
    void mostrar(const QString& control, const QString& texto) { resultado_.mostrar[control] = texto; }

    [[noreturn]] void rechazar(const QString& mensaje, const QString& pestana, const QString& control,
                               ui::MessageKind tipo = ui::MessageKind::Warning) const;

    // The key of the row of tabla whose columnaCodigo equals the control's text: NULL when
    // the control is empty; refused with prefijo + text + sufijo (on the control, in its
    // tab) when no row has it.
    struct Busqueda {
        const char* control;
        const char* tabla;
        const char* columnaCodigo;
        const char* columnaLlave;
        const char* prefijo;
        const char* sufijo;
    };
    db::Value llave(const Busqueda& b, const QString& pestana) const;

private:
    data::Dataset& fila_;
    const ControlesTercero& controles_;
    ModoCiudades modo_;
    QString usuario_;
    ResultadoGuardadoTercero& resultado_;
    std::map<QString, db::Value> preparados_;
};

// A found key as a whole number; NULL for an empty one.
db::Value comoLlave(const QString& llave);

// Identification, location, classification, contact data and type.
void pasoCodigo(Contexto& c);
void pasoIdentificacion(Contexto& c);
void pasoDigitoVerificacion(Contexto& c);
void pasoFormaIdentificacion(Contexto& c);
void pasoNombre(Contexto& c);
void pasoCiudadLabora(Contexto& c);
void pasoCiudad(Contexto& c);
void pasoZona(Contexto& c);
void pasoClasificacion(Contexto& c);
void pasoContacto(Contexto& c);
void pasoInactivo(Contexto& c);
void pasoTipo(Contexto& c);

// Related records, accounts and tax data.
void pasoRelacionados(Contexto& c);
void pasoZona2YTelefonia(Contexto& c);
void pasoImpuestosPrimerGrupo(Contexto& c);
void pasoImpuestosSegundoGrupo(Contexto& c);
void pasoCuentas(Contexto& c);
void pasoNaturaleza(Contexto& c);
void pasoTiposImpuesto(Contexto& c);
void pasoEmpresaOcupacionRuta(Contexto& c);
void pasoClasificacion2(Contexto& c);
void pasoMarcasYReferencias(Contexto& c);
void pasoResponsabilidades(Contexto& c);

// Numbers, dates and role data.
void pasoNumerosFacturacion(Contexto& c);
void pasoFechasCertificacion(Contexto& c);
void pasoSalario(Contexto& c);
void pasoLicencia(Contexto& c);
void pasoCategoria(Contexto& c);
void pasoServicios(Contexto& c);
void pasoMercadeo(Contexto& c);
void pasoTransporte(Contexto& c);
// The advance percentage, a number read within the marks of step 30.
void pasoAnticipo(Contexto& c);

}  // namespace qor::guardado_tercero
