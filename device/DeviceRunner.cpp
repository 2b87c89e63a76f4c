/*
 * Passes work to one worker thread through a single slot, work and finished, guarded by the mutex.
 * Start fills the slot and marks the runner busy; Serve empties it, runs the work unlocked, clears
 * busy and reports. Run is Start plus a wait for that report, so it must not be called from a
 * finished callback: it would wait for its own thread.
 */
#include "device/DeviceRunner.h"

#include "device/PalCommand.h"

CDeviceRunner::CDeviceRunner(CPalCmd& cmd) : cmd(cmd) {
    cmd.SetCancelFlag(&flag);
    worker = std::thread([this] { Serve(); });
}

CDeviceRunner::~CDeviceRunner() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    // Set after stopping, since from then on no Start can reset the flag and lose this cancel.
    flag.Set();
    wake.notify_all();
    worker.join();
    cmd.SetCancelFlag(nullptr);
}

bool CDeviceRunner::Start(std::function<int()> newWork, std::function<void(int)> whenFinished) {
    {
        std::lock_guard lock(mutex);
        if (busy || stopping) {
            return false;
        }
        busy = true;
        flag.Reset();
        work = std::move(newWork);
        finished = std::move(whenFinished);
    }
    wake.notify_all();
    return true;
}

int CDeviceRunner::Run(std::function<int()> newWork) {
    std::mutex doneMutex;
    std::condition_variable doneWake;
    bool done = false;
    int result = CPalCmd::UserAbort;
    const bool started = Start(std::move(newWork), [&](int outcome) {
        // Held through the notify, so that Run cannot return and destroy these locals while the
        // worker still uses them.
        std::lock_guard lock(doneMutex);
        result = outcome;
        done = true;
        doneWake.notify_all();
    });
    if (!started) {
        return CPalCmd::LineBusy;
    }
    std::unique_lock lock(doneMutex);
    doneWake.wait(lock, [&] { return done; });
    return result;
}

bool CDeviceRunner::Busy() const {
    std::lock_guard lock(mutex);
    return busy;
}

void CDeviceRunner::Serve() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || work; });
        // Work accepted before stopping was set still runs and reports; the thread ends only with
        // an empty slot.
        if (!work) {
            return;
        }
        auto current = std::move(work);
        auto report = std::move(finished);
        work = nullptr;
        finished = nullptr;
        lock.unlock();
        const int result = current();
        lock.lock();
        // Free before the report, so that whoever the report wakes can start the next work at once.
        busy = false;
        lock.unlock();
        if (report) {
            report(result);
        }
        lock.lock();
    }
}
