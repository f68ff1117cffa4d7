#pragma once
// The lookup of a buyer's name and e-mail by its identification at the electronic-
// invoicing service, for the identification header of a third party. One interface for
// both forms of the service: with the portal token (GlobalC().gtoken) the portal's path
// "/FEL/GetAdquiriente" with that token as bearer, answering {"response": {...}}; without
// it the service's path "/fel/GetAcquirer", answering the members at the top, with the
// installation's access key (GFELCLAVEAPI) as bearer when there is one. The host is the
// installation setting GFELHOSTAPI ("host" or "host:port", HTTPS, peer verified). The
// number travels percent-encoded; the wait is short and keeps the windows painted; the
// token is never written anywhere. Tests install a fake with instalar().
//
//   if (auto a = BuyerLookup::actual().consultar("31", "860001")) nombre = a->nombre;

#include <QString>
#include <chrono>
#include <memory>
#include <optional>

namespace qor {

struct Adquiriente {
    QString nombre;  // empty when the service gave none
    QString email;
};

// The service's code of a document type: "48" for "L", "42" "D", "50" "O", "11" "U", "31"
// "N" or a legal person, "12" "T", "22" "E", "13" any other.
QString codigoDocumentoAdquiriente(const QString& letraTipo, bool personaJuridica);
// The number sent: the identification cut before its first "-", except for the codes
// "22" and "50", which take it whole.
QString numeroDocumentoAdquiriente(const QString& identificacion, const QString& codigo);

class BuyerLookup {
public:
    virtual ~BuyerLookup() = default;
    // The buyer, or nullopt when the service did not answer or its answer could not be read.
    virtual std::optional<Adquiriente> consultar(const QString& codigoDocumento, const QString& numero) = 0;

    // The lookup the screens use: the HTTPS one unless another was installed.
    static BuyerLookup& actual();
    // nullptr goes back to the HTTPS lookup.
    static void instalar(std::shared_ptr<BuyerLookup> consulta);
};

class HttpsBuyerLookup : public BuyerLookup {
public:
    explicit HttpsBuyerLookup(std::chrono::milliseconds espera = std::chrono::seconds(5)) : espera_(espera) {}
    std::optional<Adquiriente> consultar(const QString& codigoDocumento, const QString& numero) override;

private:
    std::chrono::milliseconds espera_;
};

}  // namespace qor
