#pragma once
// TGlobalC: the state of the logged-in work that every subsystem reads. Who works and
// where (user, workstation, company, branch, period, module), the modes of the run, the
// posting transactions of the databases, the settings the settings cache copied from the
// company, and what the services of the system keep between calls (the warnings file,
// the text channel, the mail account, the picker's answer).
//
// It is data only: the operations of the system live in their services, each in its own
// header (core/services/audit_log.h, accounting/voucher_posting.h, ...), and reach this
// object through GlobalC(). The connections the transactions run on are TDatosCAux's
// (core/session/datos_c_aux.h). The program makes one at start-up; each test its own.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <chrono>
#include <functional>
#include <vector>

#include "core/print/text_file.h"
#include "core/services/settings_cache_hooks.h"
#include "core/services/warnings_writer.h"
#include "core/session/company_row.h"
#include "core/session/settings_fields_c.h"
#include "core/single_instance.h"
#include "platform/db/transaction.h"

namespace qor::data {
class RecordSource;
}

namespace qor {

// A city of the web service's list (see core/services/service_cities.h).
struct CiudadServicio {
    QString codigo;        // CODCIUDAD
    QString nombre;        // NOMCIUDAD
    QString pais;          // NOMPAIS
    QString departamento;  // NOMDEP
    QString codPais;       // CODPAIS
    QString codExogena;    // CODEXOGENA
    QString codDep;        // CODDEP
    QString codMin;        // CODMIN
    QString codSispro;     // CODSISPRO
    QString nombreMayusculas;  // NOMCIUDADUPP: the name in capitals, accented ones too
    QString nombreSinAcentos;  // NOMCIUDADST: the name in capitals without accents
};

class TGlobalC : public SingleInstance<TGlobalC>, public SettingsFieldsC {
public:
    TGlobalC();
    ~TGlobalC();
    TGlobalC(const TGlobalC&) = delete;
    TGlobalC& operator=(const TGlobalC&) = delete;

    // --- Program -------------------------------------------------------------------------
    QString gVersion;                // the program's version text
    QString gversionqor;             // the structure version read from "TABLASQOR.inf"
    bool gUsersConnectedBD = false;  // other attachments (or workstation) stopped the upgrade
    // The program folder: where "ADMINBD.inf" lies and relative database paths start
    // (empty: the current folder).
    QString gRutaPrograma;

    // --- Installation ("ADMINBD.inf") ----------------------------------------------------
    QString gservidor;          // SERVIDOR=: the Firebird server; empty: local files, embedded
    bool gpredet = true;        // PREDETERMINADO=: every company lies on gservidor
    bool gBloqEntrada = false;  // BLOQENTRADA=S: nobody may enter while set
    QString gEmpresaDefecto;    // EMPRESA=: the company opened at start
    QString gCodEmp;            // LISTADO=: the company pre-selected in the company list
    // The password of the database user, for every connection of the system; it comes from
    // the installation's environment, never from the program.
    QString gClaveBD;

    // --- User and workstation ------------------------------------------------------------
    QString gusuario;     // the user's code
    QString gnomusuario;  // the user's login name
    QString gterminal;    // host name and network address, at most 30 characters
    bool gadmin = false;
    QString gmoduloactivo;  // "CONTABILIDAD", "FACTURACION", "INVENTARIO", "CARTERA", "TESORERIA"
    QString gsucpermitida;  // the branch codes the user may enter, comma-separated; empty: all

    // --- Company, branch and period ------------------------------------------------------
    QString gcodigoemp;  // company code of EMPRESAS
    int gempid = 0;
    QString gnomemp;
    QString gnitemp;
    QString ganofis;           // fiscal year, four digits
    QString gperiodo;          // "00" to "13"
    int gsucursal = 0;         // branch id
    QString gcodsuc;           // branch code
    EmpresaRow empresaActual;  // the current row of the company list
    bool gsalir = false;       // the opening asks the caller to end (or to stay in the selection)
    QString grutaemp;          // the company database's path
    int gtipoemp = 1;
    bool gSucUnica = false;    // the company has one branch
    QString gtipobackup;       // "G": Firebird backup for the automatic copy
    QString gNomEspecificos;   // folder of the specific report layouts
    QString gMenErrorBorra;    // " en la tabla ..." for the messages of refused deletions
    bool gEnHospital = false;  // the health edition (never switched on here)
    QString gBodegasPer;       // warehouse codes permitted in the branch, comma-separated; empty: all
    QString gperbloqHosp = QStringLiteral("00");  // hospital lock period

    // Period locks of the current branch, "00" when the branch has none.
    QString gperbloq = QStringLiteral("00");     // accounting
    QString gperBloqFac = QStringLiteral("00");  // invoicing
    QString gperBloqInv = QStringLiteral("00");  // inventory
    QString gPerBloqCar = QStringLiteral("00");  // receivables
    QString gPerBloqT = QStringLiteral("00");    // treasury
    // The period lock of the module (any other name counts as "CONTABILIDAD").
    QString& bloqueoDelModulo(const QString& modulo);

    // --- Modules and their screens -------------------------------------------------------
    bool gcambiomodulo = false;  // set by every change of module from the menus
    // Set while a change of module runs: the document screens it opens load an empty
    // listing. Screens test the flag and add their own always-false condition; no SQL text
    // travels through it.
    bool gActivaModuloSQL = false;
    // The document screen each module had open last (its class name).
    QString gformactivaContabilidad;
    QString gformactivaFacturacion;
    QString gformactivaInventario;
    QString gformactivaCartera;
    QString gformactivaTesoreria;
    // The module's document screen (any other name counts as "CONTABILIDAD").
    QString& formaActiva(const QString& modulo);
    QString gcompval;           // the document codes the numbering screen lists, comma-separated
    QString gcentropres;        // the area or cost centre the budget screen works on
    bool gcontinuacar = false;  // the previous year's company was chosen for the credit bases (TactbaseCR)
    // The period the batch posting dialogs of accounting and treasury chose (9: none yet).
    int gasentarpen = 9;
    int gasentarpentes = 9;
    // The company's own items of "MENU.txt" are in the module's menu.
    bool gMenuper = false;      // CONTABILIDAD
    bool gMenuperfact = false;  // FACTURACION
    bool gMenuperinv = false;   // INVENTARIO
    bool gMenupercar = false;   // CARTERA
    bool gMenupertes = false;   // TESORERIA
    int gMenuPersoCreados = 0;  // custom items made in this run (their names count up)

    // --- Settings ------------------------------------------------------------------------
    // The settings cache (the fields of SettingsFieldsC and those below) is filled by the
    // full load when gasvcontador is 0 or less; the main window adds 1 after each load.
    int gasvcontador = 0;
    bool gconfiguracionCar = false;  // set by the receivables settings screen before its reload
    bool gconfiguracionTes = false;  // set by the treasury settings screen before its reload
    // The settings screen of the module saved during this run (cleared at start).
    bool gconfiguracionCont = false;
    bool gconfiguracionFact = false;
    bool gconfiguracionInv = false;
    SettingsCacheHooks ganchosCache;  // services of other subsystems the load calls
    // The company's rows of VARIOS as last loaded: upper-cased key -> value.
    QHash<QString, QString> variablesLocales;
    bool gconsxtipo = false;  // vouchers of every prefix numbered in the series of prefix "00"
    bool gServPub = false;    // utility billing is in use
    bool glocalniif = false;  // GLOCALNIIF = "S"
    bool gFcControl = false;  // GFCCONTROL = "S": the custom reports are offered
    QString gPrefSist;        // the user's system prefixes
    QString gPrefPerSist;     // the user's allowed prefixes for browsing documents

    // --- Answers between screens and services --------------------------------------------
    // Picker answer: the caller empties it, shows a picker, reads the chosen key.
    QString gexporta;
    // A second value of the same answer where a picker gives two (the sites picker: the
    // address in gexporta, the site's key here).
    QString gexporta2;
    // A code prefix a caller leaves for the chart-of-accounts picker (emptied once used).
    QString gCodIndice;
    // One-shot flag: set by the insert of a detail row, it makes the master's next edit be
    // refused once, without a message (the master's before-edit rule clears it).
    bool geninsert = false;
    // Raised by the save rules when an edit of a master or a document begins or its changes
    // are logged (before a screen's change is written to the audit log); pickers lower it
    // before they show a master screen, and the voucher screen while it reads its current
    // header again on the way to the record view.
    bool ginslog = false;
    // The voucher screen is open (raised when it is created and shown, lowered when it closes).
    bool genComp = false;
    // The voucher list has taken the focus after its first move (lowered when the screen is
    // created or resized, so that the next move hands it the focus again).
    bool gswactivo = false;
    // Parameters the script of an event reads (set by the caller before the run).
    QString gFsPar1;
    QString gFsPar2;
    QString gFsPar3;
    // The picture cargarjpg loaded (the bytes of a JPEG file); the screens show it.
    QByteArray gimgpic;
    // The folder that serves a user whose work folder is missing and cannot be created.
    QString gCarpetaTempo;

    // The dialog of a supervisor's authorisation (supervisor_authorisation.h): window
    // caption, password box caption, mode ("T" or "A"), operation; true when granted.
    std::function<bool(const QString& formCaption, const QString& boxCaption, const QString& modo,
                       const QString& mensaje)>
        ganchoAutorizacion;

    // --- Modes of the run ----------------------------------------------------------------
    // At least one warning was written to the warnings file in the current run.
    bool gerror = false;
    // Unattended mode: helpers that would show a message return an empty result instead.
    bool gmodoProcesoBack = false;
    // Embedded HTTP-server mode: no user is present to answer questions.
    bool vweb = false;
    // The refusals of postings run by an unattended caller while vweb is raised.
    QString vmensajeweb;
    bool vimpcp = false;  // the start-up alert of pending receivables was printed

    // --- Files, printing and reports -----------------------------------------------------
    WarningsWriter gFlogAdvertencias;                          // the open warnings file
    QString gNomErrores = QStringLiteral("advertencias.log");  // its name in the work folder
    // The text-file channel: the print source of character printers is written through it.
    TextFile gFlog;
    // The character printer of the user (settings of the print source "FteRep.txt").
    QString gptotexto;
    QString gpuertoimp;
    int gTipoImpresora = 1;
    bool gWinMax = false;
    bool gImpCopia = false;
    QString gptotxtCopia;
    QString gpuertoimpCopia;
    bool glfddis = false;
    std::chrono::milliseconds esperaFin{50};  // pause before the print program's file is removed
    // The print mode chosen in the print-mode dialog (Tfrmmodoimp): 1 graphic, 2 text, 0
    // cancelled; gmodoimp2 keeps the last choice even while gcomcont holds gmodoimp.
    int gmodoimp = 0;
    int gmodoimp2 = 0;
    // The picture the QR object of a layout shows, and the dataset the value callback reads.
    QString vNomImageQR;
    data::RecordSource* QInforme = nullptr;

    // --- Mail and web services -----------------------------------------------------------
    QString gUsuarioMail;
    QString gPasswordMail;  // never shown nor logged
    QString gEMailMail;
    bool gcanuserpassmail = false;  // the user cancelled the account dialog
    // The user's web-services token; not empty: service city mode (service_cities.h).
    QString gtoken;
    std::vector<CiudadServicio> QCiudane;
    // How long the network services wait for their peer.
    std::chrono::milliseconds esperaSmtp{120000};
    std::chrono::milliseconds esperaRelay{120000};
    std::chrono::milliseconds esperaHttps{120000};
    // The pause before the second attempt to read a PDF being written.
    std::chrono::milliseconds pausaReintentoPdf{2000};

    // --- Posting transactions ------------------------------------------------------------
    // "TD" on the company database, "TDOFI" official books, "TDANT" the other/previous-year
    // database, and the work transactions of the data modules ("TDF", "TDFANT", created
    // inactive).
    db::Transaction IBCTD{QStringLiteral("TD")};
    db::Transaction IBCTDOFI{QStringLiteral("TDOFI")};
    db::Transaction IBCTDANT{QStringLiteral("TDANT")};
    db::Transaction IBCTDANOANT{QStringLiteral("TDANOANT")};
    db::Transaction IBCTD2{QStringLiteral("TD2")};
    db::Transaction IBCTDF{QStringLiteral("TDF")};
    db::Transaction IBCTDFANT{QStringLiteral("TDFANT")};
    db::Transaction IBCTDDEST{QStringLiteral("TDDEST")};
};

inline TGlobalC& GlobalC()
{
    return TGlobalC::get();
}

}  // namespace qor
