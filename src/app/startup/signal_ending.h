#pragma once
// The end of the program asked by the system (SIGTERM, a shutdown, Ctrl+C in a terminal): the
// work in hand is rolled back and no new work starts, nobody is asked anything more, the main
// window closes as when the user leaves (its exit line in the audit log) and the event loops
// end. The program then closes its databases as at any end and exits with 128 + the signal's
// number. (The connections are not closed from inside the signal's event: code below it on the
// stack may still hold statements of them.)

namespace qor {

class SignalEnding {
public:
    // Ends the program for the signal; later signals change nothing.
    static void terminar(int senal);
    // A signal asked the end: the start goes no further and no event loop runs again.
    static bool pedido();
    static int codigoSalida();
    // Tests: the program may run again.
    static void reiniciar();
};

}  // namespace qor
