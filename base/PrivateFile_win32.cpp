#include "base/PrivateFile.h"

#include "base/WideText.h"

// A new file takes its folder's access list: Windows has no mode to give it.
PrivateFile OpenPrivateAppend(const std::string& path) {
    return PrivateFile(_wfopen(Widen(path).c_str(), L"ab"));
}
