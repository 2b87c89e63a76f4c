/*
 * Fills the adapter call table with libftdi's own functions, and with small wrappers where a call
 * needs fixed arguments or a setting on the context.
 */
#include "device/FtdiFunctions.h"

namespace {

ftdi_context* NewContext() {
    ftdi_context* ftdi = ftdi_new();
    // Give the adapter back to the kernel's driver when we close it, so its /dev/ttyUSB port returns.
    if (ftdi != nullptr) {
        ftdi->module_detach_mode = AUTO_DETACH_REATACH_SIO_MODULE;
    }
    return ftdi;
}

int FindAll(ftdi_context* ftdi, ftdi_device_list** list) {
    // Vendor and product id 0 make libftdi look for its built-in list of FTDI ids.
    return ftdi_usb_find_all(ftdi, list, 0, 0);
}

void SetTimeouts(ftdi_context* ftdi, int readMilliseconds, int writeMilliseconds) {
    ftdi->usb_read_timeout = readMilliseconds;
    ftdi->usb_write_timeout = writeMilliseconds;
}

} // namespace

const CFtdiFunctions& LibFtdi() {
    // The entries go by position, so their order must follow the struct: setDtr and setRts swapped
    // would still compile.
    static const CFtdiFunctions functions{
        NewContext,
        ftdi_free,
        FindAll,
        ftdi_list_free,
        ftdi_usb_open_dev,
        ftdi_usb_close,
        ftdi_set_baudrate,
        ftdi_set_line_property,
        ftdi_setflowctrl,
        ftdi_setdtr,
        ftdi_setrts,
        ftdi_set_latency_timer,
        SetTimeouts,
        ftdi_tcioflush,
        ftdi_read_data,
        ftdi_write_data,
        ftdi_poll_modem_status,
    };
    return functions;
}
