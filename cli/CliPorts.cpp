// trvctl ports: the port map with the state of each port, and the USB adapters attached.

#include "cli/CliCommands.h"

#include "base/StringTable.h"
#include "cli/CliTexts.h"
#include "cli/PortProbe.h"

#include <algorithm>
#include <sstream>

// Works from the port map of the settings without calling Connect, so it is of use when no device
// can be reached. A missing or busy port is part of the answer, not a failure: the command returns
// Success whatever the states are.
int CCliCommands::Ports() {
    CJsonValue object = CCliOutput::SuccessObject(commandName);
    CJsonValue ports = CJsonValue::Array();
    std::ostringstream text;
    for (const auto& [number, path] : settings.PortMap) {
        // Both functions give the same kind of result, so the rest of the loop does not depend on
        // whether --probe was given.
        const PortProbeResult probe = args.probe ? ProbePort(path) : LookAtPort(path);
        // This table and stateTexts are both indexed by the number of the port's state, so a new
        // state needs an entry at the same place in each. These words are the fixed ones for JSON;
        // stateTexts leads to the translated ones.
        static const char* const states[] = {"missing",  "no-permission", "busy",   "usable",
                                             "unusable", "not-serial",    "present"};
        static const int stateTexts[] = {
            CliText::PortMissing,  CliText::PortNoPermission, CliText::PortBusy,   CliText::PortUsable,
            CliText::PortUnusable, CliText::PortNotSerial,    CliText::PortPresent};
        const auto state = static_cast<std::size_t>(probe.state);
        CJsonValue port = CJsonValue::Object();
        port.Set("port", "COM" + std::to_string(number)).Set("path", path).Set("state", states[state]);
        std::string hint;
        // The advice to join a group is given only when the probe could name the group; otherwise
        // the state stands alone.
        if (probe.state == PortState::NoPermission && !probe.group.empty()) {
            hint = CliFormat(CliText::JoinGroup, {probe.group});
            port.Set("group", probe.group).Set("hint", hint);
        } else if (probe.state == PortState::Unusable || probe.state == PortState::NotTerminal) {
            hint = probe.detail;
            port.Set("detail", probe.detail);
        }
        text << "COM" << number << "  " << CCliOutput::Printable(path) << "  " << LoadStr(stateTexts[state])
             << (hint.empty() ? "" : ": " + CCliOutput::Printable(hint)) << '\n';
        const PortOrigin origin = DescribePortOrigin(path);
        // Aligns the following lines with the path: "COM" and the two spaces make 5 characters,
        // and the digits are added, so COM12 gives an indent of 7.
        const std::string indent(std::to_string(number).size() + 5, ' ');
        if (!origin.byId.empty()) {
            port.Set("byId", origin.byId);
            text << indent << CCliOutput::Printable(origin.byId) << '\n';
        }
        // The vendor's number decides whether the port is described as a USB adapter; without it
        // the JSON has no "usb" member and the text no USB line.
        if (!origin.vendorId.empty()) {
            port.Set("usb", CJsonValue::Object()
                                .Set("vendorId", origin.vendorId)
                                .Set("productId", origin.productId)
                                .Set("manufacturer", origin.manufacturer)
                                .Set("product", origin.product)
                                .Set("serial", origin.serial));
            // The joined line goes through Printable as a whole, so control characters in any of
            // the adapter's names are escaped.
            text << indent
                 << CCliOutput::Printable("USB " + origin.vendorId + ':' + origin.productId + ' ' +
                                          origin.manufacturer + ' ' + origin.product +
                                          (origin.serial.empty()
                                               ? ""
                                               : ", " + CliFormat(CliText::SerialNumber, {origin.serial})))
                 << '\n';
        }
        // `port` is moved from here, so its members must all be set before this line.
        ports.Push(std::move(port));
    }
    const int adapters = CountFtdiAdapters();
    // A negative count is written as 0, so the JSON number does not tell a missing driver from no
    // adapter; the text below does.
    object.Set("ports", std::move(ports)).Set("ftdiAdapters", std::max(adapters, 0));
    // The missing driver is tested first because that value is a marker, not a count.
    const int usbText = adapters == FtdiDriverMissing ? CliText::FtdiDriverMissing
                        : adapters > 0                ? CliText::FtdiAttached
                                                      : CliText::NoFtdiAttached;
    text << "USB  " << LoadStr(usbText) << '\n';
    output.Success(object, text.str());
    return CliExit::Success;
}
