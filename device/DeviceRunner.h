#pragma once

#include "device/CancelFlag.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class CPalCmd;

// Runs device work on one worker thread, one piece at a time, and owns the cancel flag that every wait of the
// command object's channels watches: a cancel ends the wait under way at once and the work ends with
// UserAbort. The window starts work and goes on with its events; trvctl runs it and waits.
class CDeviceRunner {
public:
    explicit CDeviceRunner(CPalCmd& cmd);
    // Cancels the work under way and waits for its end.
    ~CDeviceRunner();
    CDeviceRunner(const CDeviceRunner&) = delete;
    CDeviceRunner& operator=(const CDeviceRunner&) = delete;

    // Starts `work` on the worker with the flag cleared; `finished` runs there too, with the work's result,
    // once it has ended. False, and nothing starts, while other work runs.
    bool Start(std::function<int()> work, std::function<void(int result)> finished);
    // Runs `work` on the worker and gives its result.
    int Run(std::function<int()> work);
    // Safe from any thread and from a signal or console handler.
    void Cancel() { flag.Set(); }
    bool Cancelled() const { return flag.IsSet(); }
    CCancelFlag& Flag() { return flag; }
    bool Busy() const;

private:
    void Serve();

    CPalCmd& cmd;
    CCancelFlag flag;
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::function<int()> work;
    std::function<void(int)> finished;
    bool busy = false;
    bool stopping = false;
    std::thread worker;
};
