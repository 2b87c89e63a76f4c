#pragma once

#include <ftdi.h>

// The libftdi calls that CUSB makes, as a table, so that tests put a fake adapter in its place.
struct CFtdiFunctions {
    ftdi_context* (*newContext)();
    void (*freeContext)(ftdi_context* ftdi);
    // The adapters attached: their count, or a negative status when they cannot be listed.
    int (*findAll)(ftdi_context* ftdi, ftdi_device_list** list);
    void (*freeList)(ftdi_device_list** list);
    int (*openDevice)(ftdi_context* ftdi, libusb_device* device);
    int (*close)(ftdi_context* ftdi);
    int (*setBaudRate)(ftdi_context* ftdi, int baudRate);
    int (*setLineProperty)(ftdi_context* ftdi, ftdi_bits_type bits, ftdi_stopbits_type stopBits,
                           ftdi_parity_type parity);
    int (*setFlowControl)(ftdi_context* ftdi, int flowControl);
    int (*setDtr)(ftdi_context* ftdi, int state);
    int (*setRts)(ftdi_context* ftdi, int state);
    int (*setLatencyTimer)(ftdi_context* ftdi, unsigned char milliseconds);
    void (*setTimeouts)(ftdi_context* ftdi, int readMilliseconds, int writeMilliseconds);
    int (*purge)(ftdi_context* ftdi);
    // Returns once data arrived or the adapter reported an empty input (every latency-timer period).
    int (*readData)(ftdi_context* ftdi, unsigned char* buffer, int size);
    int (*writeData)(ftdi_context* ftdi, const unsigned char* buffer, int size);
    int (*pollModemStatus)(ftdi_context* ftdi, unsigned short* status);
};

// The table bound to libftdi itself.
const CFtdiFunctions& LibFtdi();
