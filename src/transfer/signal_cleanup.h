// Temporary files that a signal must not leave behind. An export writes beside its target under a
// temporary name and removes that file on every way out it controls; a signal that ends the
// program (SIGTERM from a service manager, SIGHUP from a closed terminal, a second Ctrl-C) takes
// the way out of its hands. Each such signal therefore removes the files remembered here, then
// ends the program as it would have ended anyway, so the parent still sees death by that signal.
//
// Only signals whose action is still the default are taken over: one the program handles itself
// (the command line's first Ctrl-C) or one it was told to ignore (SIGHUP under nohup) is left so.
#pragma once

#include <QByteArray>

#include <csignal>

namespace starbridge::transfer {

// Remembers `name` until Forget; the signals above are taken over on the first call. Returns the
// place to Forget, or -1 when the name could not be remembered (too long, or too many at once).
int RememberTemporary(const QByteArray& name);
void ForgetTemporary(int place);

// Holds back the signals above in this thread while it lives. A file created and then remembered
// under it cannot be left behind by a signal that comes in between: the signal waits until the
// name is known, then removes the file as usual.
class EndingSignalsDeferred {
public:
    EndingSignalsDeferred();
    ~EndingSignalsDeferred();
    EndingSignalsDeferred(const EndingSignalsDeferred&) = delete;
    EndingSignalsDeferred& operator=(const EndingSignalsDeferred&) = delete;

private:
    sigset_t before_;
};

// Makes `signal` remove every remembered file and then take its default action. Safe inside a
// signal handler, which is how a handler that catches a signal once passes on the next one.
void RemoveTemporariesOn(int signal);

}  // namespace starbridge::transfer
