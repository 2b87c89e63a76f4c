// trvctl wait: the command of CCliCommands that waits for a device to be plugged in or switched on.

#include "cli/CliCommands.h"

#include "cli/CliTexts.h"
#include "device/CancelFlag.h"
#include "device/PortMonitor.h"
#include "slots/DeviceWait.h"
#include "slots/LinkIdentity.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <optional>

namespace {

// Seconds as a decimal number, at least 0; nothing when the text is not one.
std::optional<std::chrono::milliseconds> Seconds(const std::string& text) {
    double seconds = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(seconds) || seconds < 0 ||
        seconds > 1e9) {
        return std::nullopt;
    }
    return std::chrono::milliseconds(std::llround(seconds * 1000));
}

} // namespace

int CCliCommands::Wait() {
    std::optional<std::chrono::milliseconds> timeout;
    if (args.hasTimeout) {
        timeout = Seconds(args.timeout);
        if (!timeout)
            return Usage(CliFormat(CliText::TimeoutNotSeconds, {args.timeout}));
    }
    const std::unique_ptr<CPortMonitor> monitor = CPortMonitor::Create(settings.PortMap);
    const int result = CDeviceWait(cmd, *monitor).Run(timeout, [this] { return cancel.IsSet(); });
    if (result != 0)
        return Fail(CliExit::DeviceError, NoDeviceText(cmd.GetBusyPorts(), settings.PortMap), result);
    const std::string port = cmd.GetPortName();
    CJsonValue object = CCliOutput::SuccessObject(commandName);
    object.Set("port", port);
    if (const auto path = settings.PortMap.find(cmd.GetPortNumber());
        port != "USB" && path != settings.PortMap.end())
        object.Set("path", path->second);
    output.Success(object, port + "\n");
    return CliExit::Success;
}
