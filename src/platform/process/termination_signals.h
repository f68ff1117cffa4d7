#pragma once
// SIGTERM and SIGINT as events of the Qt event loop. The handler itself only writes the
// signal's number to a pipe (the one thing a signal handler may safely do); a socket notifier
// on the other end calls the program's function on the loop, where it may close connections
// and windows like any other event.

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace qor::sys {

class TerminationSignals : public QObject {
public:
    using Handler = std::function<void(int signal)>;

    // Takes over SIGTERM and SIGINT for the life of the object (one at a time per process);
    // `handler` runs on this thread's event loop with the signal's number.
    explicit TerminationSignals(Handler handler, QObject* parent = nullptr);
    // Gives the signals back their default action.
    ~TerminationSignals() override;

private:
    void readSignal();

    Handler handler_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace qor::sys
