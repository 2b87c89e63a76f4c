#pragma once

#include <string>

// The text that a device operation's result code shows: the device's own error text when it sent one,
// otherwise the string-table text of the code.
std::string DeviceErrorText(int code, const std::string& deviceErrorText);

// Shows that text as an error under the device's name with the caller's button set; returns the button
// pressed.
int ShowDeviceErrorBox(int code, const std::string& deviceErrorText, int buttons);
