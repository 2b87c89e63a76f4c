#pragma once

#include <windows.h>

// Windows only: the call with which the registry store opens a key for writing, replaceable so that a test
// can refuse HKEY_LOCAL_MACHINE as Windows does for a normal user (Wine allows every write).
using RegistryCreateKey = LONG (*)(HKEY root, const wchar_t* path, HKEY* key);

// Puts `function` in place of the system's call; nullptr puts the system's call back.
void SetRegistryCreateKey(RegistryCreateKey function);
