#include "device/SleepBlock.h"

#include <cstdint>
#include <fcntl.h>
#include <systemd/sd-bus.h>
#include <unistd.h>

namespace {

// A login manager that does not answer must not hold the work up for D-Bus's default 25 s.
constexpr std::uint64_t CallTimeoutMicroseconds = 1'000'000;

} // namespace

CSleepBlock::CSleepBlock() {
    sd_bus* bus = nullptr;
    if (sd_bus_open_system(&bus) < 0) {
        return;
    }
    sd_bus_message* call = nullptr;
    sd_bus_message* reply = nullptr;
    sd_bus_error error{}; // SD_BUS_ERROR_NULL, which is a C compound literal
    int descriptor = -1;
    if (sd_bus_message_new_method_call(bus, &call, "org.freedesktop.login1", "/org/freedesktop/login1",
                                       "org.freedesktop.login1.Manager", "Inhibit") >= 0 &&
        sd_bus_message_append(call, "ssss", "sleep", "TRV2004", "Trasferimento con il dispositivo in corso",
                              "block") >= 0 &&
        sd_bus_call(bus, call, CallTimeoutMicroseconds, &error, &reply) >= 0 &&
        sd_bus_message_read(reply, "h", &descriptor) >= 0) {
        // The descriptor belongs to the reply: the lock lasts as long as a copy of it stays open.
        lock = fcntl(descriptor, F_DUPFD_CLOEXEC, 3);
        held = lock >= 0;
    }
    sd_bus_error_free(&error);
    sd_bus_message_unref(reply);
    sd_bus_message_unref(call);
    sd_bus_unref(bus);
}

CSleepBlock::~CSleepBlock() {
    if (lock >= 0) {
        ::close(lock);
    }
}
