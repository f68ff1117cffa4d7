#pragma once
// A second attachment to a test's database with a transaction already started on it: what
// another workstation holding locks looks like. The transaction is rolled back when the
// object goes unless the test ended it.
//
//   OtraConexion otra{DatosCAux().IBCBDActual};
//   db::Query(otra.c, "UPDATE DEKARDEX SET ...", &otra.tr).exec();  // the row stays locked
//   otra.tr.commit();

#include "platform/db/connection.h"
#include "platform/db/transaction.h"

namespace qor::test {

struct OtraConexion {
    explicit OtraConexion(db::Connection& misma)
    {
        c.setParams(misma.params());
        c.open();
        tr.setDefaultConnection(&c);
        tr.start();
    }
    ~OtraConexion()
    {
        if (tr.isActive()) tr.rollback();
        c.close();
    }
    OtraConexion(const OtraConexion&) = delete;
    OtraConexion& operator=(const OtraConexion&) = delete;

    db::Connection c{"OTRA"};
    db::Transaction tr{"OTRA_TR"};
};

}  // namespace qor::test
